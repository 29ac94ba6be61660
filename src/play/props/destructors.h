#pragma once

#include "engine/draw/camera.h"

// Components that remove their object when its time is up or it is far out of view.
namespace varnock {

/// Counts from when it is enabled.
class DestroyOverTime : public Component {
public:
    float lifeTime = 5;

    void Declare(Settings& settings) override;

private:
    void OnEnable() override;
};

/// Counts from its first frame; zero means never.
class TimeToDestory : public Component {
public:
    float timeToDestory = 0;

    void Declare(Settings& settings) override;

private:
    void Start() override;
};

class CameraWatcher : public Component {
public:
    /// Nothing is removed without it.
    Ref<Camera> cullingCamera;

    void SetCamera(Ref<Camera> camera) { cullingCamera = camera; }
};

/// For what falls.
class OutOfBoundsDestructor : public CameraWatcher {
private:
    void Update() override;
};

/// For what flies off in any direction, once it has been told to watch.
class OutOfBoundsDestructorNoBody : public CameraWatcher {
public:
    void Activate() { activated_ = true; }

private:
    void Update() override;

    bool activated_ = false;
};

}  // namespace varnock
