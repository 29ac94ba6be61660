#pragma once

#include <functional>

#include "engine/scene/game_object.h"

namespace varnock {

/// Flies to a target along a slightly random curve and ends in a burst.
class UITrailEffect : public Component {
public:
    /// The burst. Without one the flight ends silently, and tells nobody.
    Ref<GameObject> explosion;
    /// What is seen flying; hidden on arrival.
    Ref<GameObject> head;
    /// The furthest that it strays at mid-flight, on each axis.
    float offset = 2.5f;
    float duration = 0.5f;

    void Declare(Settings& settings) override;
    /// `target` is a local position.
    void StartAnim(Vec2 target, std::function<void()> onComplete = {});

private:
    Routine Fly(Vec2 target, std::function<void()> onComplete);
};

}  // namespace varnock
