#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/templates/template.h"

namespace varnock {

class ArrowController;
class BottleCtrl;

/// Shoots thorns when an arrow hits it. Its first child is its picture; each further object below it gives
/// one thorn's place and direction.
class CactusCtrl : public Component {
public:
    Template thornPrefab;

    void Declare(Settings& settings) override;

private:
    void OnTriggerEnter(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override { OnTriggerEnter(contact); }
    void Shoot(Ref<ArrowController> arrow);

    std::vector<Ref<GameObject>> hadTrigger_;
};

/// Flies straight for a second, cutting ropes as an arrow does. Anything else stops it.
class CactusThornCtrl : public Component {
public:
    /// Seconds before it begins to fade.
    float timeLife = 0;
    /// Each listener hears one result at most.
    Signal<bool> isThisArroHadSuccess;

    void Declare(Settings& settings) override;
    void CallWhenArrowStateChange(bool isSuccess);
    int GetSavedCount() const { return static_cast<int>(bottles_.size()); }

private:
    void Start() override;
    void OnTriggerEnter(const Contact& contact) override;

    std::vector<Ref<BottleCtrl>> bottles_;
    bool isStop_ = false;
};

}  // namespace varnock
