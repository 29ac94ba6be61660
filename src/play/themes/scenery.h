#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace varnock {

/// Drifts its cloud to the left.
class CloudController : public Component {
public:
    float velocity = 0;

private:
    void Start() override;
    void Update() override;
};

/// Makes a piece of scenery breathe: in width, or in height when it is turned.
class DenamicBgThingAni : public Component {
public:
    /// Seconds for half a breath.
    float AniTime = 2;
    /// How far the scale swings to either side.
    float offSet = 0.05f;

    void Declare(Settings& settings) override;

private:
    void Start() override;
    void Ani(float dir);

    Vec2 defalutScale_{1};
};

/// Lets the land in the background sink as the objects camera climbs, so that sky levels look high up.
class SinkingLand : public Component {
public:
    /// Its share of the camera's climb.
    float parallax = 0.2f;

    void Declare(Settings& settings) override;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<GameObject> camera_;
};

/// Draws the canvas on its object behind the view of the camera with a chosen tag.
class SetBgCamera : public Component {
public:
    int CameraTagIdx = 0;
    std::vector<std::string> GameraTag{"background_camera", "objects_camera", "MainCamera"};

    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    void OnEnable() override;
};

}  // namespace varnock
