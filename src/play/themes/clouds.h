#pragma once

#include <vector>

#include "engine/draw/camera.h"
#include "engine/scene/game_object.h"
#include "framework/states/updatable.h"

namespace varnock {

/// The current theme's clouds: they lag behind the camera, and come round again when they have drifted away.
class Clouds : public EmptyUpdatable {
public:
    static constexpr float parallaxValue = 0.6f;

    Clouds(Ref<Camera> camera, Ref<GameObject> layer) : camera_(camera), layer_(layer) {}

    void SetCamera(Ref<Camera> camera) { camera_ = camera; }
    void SetLayer(Ref<GameObject> layer) { layer_ = layer; }

    void SpawnStartClouds();
    void CreateCloud(Vec3 pos);
    /// Destroys the clouds and ends this object too.
    void ClearClouds();
    void ForceUpdate(float dt) override;

private:
    Ref<Camera> camera_;
    Ref<GameObject> layer_;
    std::vector<Ref<GameObject>> clouds_;
};

}  // namespace varnock
