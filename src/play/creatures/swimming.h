#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/game_object.h"

namespace varnock {

/// A creature that keeps to the water along the bottom of its level. Its object needs a `CameraOffset`.
class WaterCreature : public Component {
public:
    /// How much higher than the window's very edge the level keeps its water.
    float waterLift = 0;

    void Declare(Settings& settings) override;

protected:
    /// The point on the field from which it measures its place.
    Vec2 Origin() const;

    float liveTime_ = 0;
};

/// Bobs on the water until an arrow's head turns it belly up.
class DuckController : public WaterCreature {
public:
    Sprite duckDead;

    void Declare(Settings& settings) override;

private:
    void Update() override;
    void OnTriggerEnter(const Contact& contact) override;

    float startY_ = -500;
    bool shooted_ = false;
};

/// Swims from one random point to the next, and darts when an arrow brushes it.
class FishController : public WaterCreature {
private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const Contact& contact) override;
    void PickLeg();

    Vec2 from_{};
    Vec2 to_{};
    float moveTime_ = 1;
    float accelTime_ = -1;
};

/// Rises to its place from one side, stays a moment and sinks away to the other, once.
class PassingCreature : public Component {
private:
    void Start() override;
};

class SharkController : public PassingCreature {};
class SubmarineController : public PassingCreature {};

}  // namespace varnock
