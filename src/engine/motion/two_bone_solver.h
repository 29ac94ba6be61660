#pragma once

#include "engine/scene/game_object.h"

namespace varnock {

/// Turns an upper and a lower bone so that the limb's tip reaches for a target, after the animators have run.
/// Each bone points along its own x axis, and the lower one is a child of the upper.
class TwoBoneSolver : public Component {
public:
    Ref<GameObject> upper;
    Ref<GameObject> lower;
    Ref<GameObject> target;
    float lowerLength = 1;
    /// Bends the joint the other way.
    bool flip = false;
    /// From 0, which leaves the bones alone, to 1.
    float weight = 1;

    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    void LateUpdate() override;
};

}  // namespace varnock
