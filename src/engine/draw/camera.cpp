/*
 * Declares the settings of cameras and their screen materials, and converts between window pixels
 * and field positions. The two conversions undo each other: both rest on the viewport's centre,
 * the object's position and rotation, and PixelsPerUnit.
 */
#include "engine/draw/camera.h"

#include "engine/core/display.h"
#include "engine/scene/scene.h"
#include "engine/templates/settings.h"

namespace varnock {

void Material::Declare(Settings& settings) {
    settings.Require("sprite", sprite);
    settings.Add("color", color);
    settings.Add("blend", blend);
}

Ref<Camera> Camera::Main() {
    const Ref<GameObject> object = Scene::FindWithTag("MainCamera");
    return object ? object->GetComponent<Camera>() : nullptr;
}

void Camera::Declare(Settings& settings) {
    settings.Add("orthographicSize", orthographicSize);
    settings.Add("fieldOfView", fieldOfView);
    settings.Add("viewport", viewport);
    settings.Add("layers", layers);
    settings.Add("order", order);
    settings.Add("background", background);
    settings.Add("screenPass", screenPass);
}

Rect Camera::ViewportPixels() const {
    return {viewport.min * Display::Size(), viewport.max * Display::Size()};
}

float Camera::PixelsPerUnit() const {
    // With a field of view of 90 degrees at z = -10, half the height is 10 units, so a viewport
    // 1080 pixels high has 54 pixels per unit.
    const float halfHeight = fieldOfView > 0
                                 ? std::abs(Object().Position().z) * std::tan(glm::radians(fieldOfView) / 2)
                                 : orthographicSize;
    return ViewportPixels().Size().y / (2 * halfHeight);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    // Scaled first and then turned by the camera's rotation; WorldToScreen turns by the opposite
    // angle.
    return Vec2(Object().Position()) +
           Rotated((pixel - ViewportPixels().Centre()) / PixelsPerUnit(), Object().Rotation());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ViewportPixels().Centre() +
           Rotated(point - Vec2(Object().Position()), -Object().Rotation()) * PixelsPerUnit();
}

}  // namespace varnock
