#pragma once

#include <vector>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"

namespace varnock {

/// Two strips of waves that drift past each other and follow the camera sideways.
class WaterController : public Component {
public:
    /// Each is 19 waves wide.
    Ref<SpriteRenderer> frontLayer;
    Ref<SpriteRenderer> backLayer;
    /// The trigger that makes the splashes.
    Ref<GameObject> physics;

    void Declare(Settings& settings) override;
    void SetCamera(Ref<Camera> camera) { objectsCamera_ = camera; }
    /// One step of the waves. Whoever places the water calls it once, after `SetCamera`.
    void FirstUpdate();

private:
    void Awake() override;
    void LateUpdate() override { FirstUpdate(); }

    Ref<Camera> objectsCamera_;
    float liveTime_ = 0;
    float waveSize_ = 1;
    float backLayerY_ = 0;
    float frontLayerY_ = 0;
};

/// Splashes once for each thing that falls in.
class WaterPhysicsController : public Component {
public:
    void Clear() { handledObjects_.clear(); }

private:
    void OnTriggerEnter(const Contact& contact) override;

    std::vector<Ref<GameObject>> handledObjects_;
};

/// One drop of a splash.
class SplashController : public Component {
public:
    /// Throws it up at random, whatever the speed of what fell in.
    void SetVelocity(float speed);

private:
    void Start() override;
    void Update() override;

    Vec2 velocity_{};
    float liveTime_ = 0;
};

}  // namespace varnock
