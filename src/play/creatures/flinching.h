#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace varnock {

class AudioClip;
struct ProjectSetting;

/// A creature that stays put and flinches, once for each thing that touches it.
class FlinchingCreature : public Component {
protected:
    /// An arrow's shaft startles every kind; `alsoFears` is one more tag that does.
    FlinchingCreature(std::string_view alsoFears, AudioClip ProjectSetting::*cry)
        : alsoFears_(alsoFears), cry_(cry) {}

private:
    void OnTriggerEnter(const Contact& contact) override;
    void Update() override;

    std::string_view alsoFears_;
    AudioClip ProjectSetting::*cry_;
    std::vector<Ref<GameObject>> arrows_;
    float activateTime_ = 0;
    bool activated_ = false;
};

/// Looks and sounds like an owl.
struct CatController : FlinchingCreature {
    CatController();
};

struct lizardController : FlinchingCreature {
    lizardController();
};

/// Hops whenever an arrow's head touches it.
class GriffinController : public Component {
private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Nothing startles a scarecrow.
class ScareCrowController : public Component {};

}  // namespace varnock
