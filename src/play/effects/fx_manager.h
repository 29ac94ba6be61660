#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/templates/template.h"

namespace varnock {

/// The value is the index of the effect's template.
enum class FxType { None = -1, Fx_RewardCoinGet };

/// Pools of short-lived effects. It outlives the scenes.
class FxManager : public Component {
public:
    std::vector<Template> fxPrefabs;

    static FxManager& Instance();

    void Declare(Settings& settings) override;

    /// Shows an effect at a world position and takes it back after `playTime` seconds, unless that is 0.
    /// Empty, and logged, for a type without a template.
    Ref<GameObject> PlayFx(FxType fxType, Vec3 position, Ref<GameObject> parent, float playTime);
    Ref<GameObject> GetFxObj(FxType fxType);
    void BackToFxPool(FxType fxType, Ref<GameObject> fx);

private:
    void Awake() override;

    static inline Ref<FxManager> instance_;
    std::map<FxType, std::deque<Ref<GameObject>>> fxPool_;
};

}  // namespace varnock
