#pragma once

#include <optional>

#include "engine/draw/graphic.h"
#include "engine/scene/layers.h"

namespace varnock {

/// A picture laid over everything that a camera has drawn, such as a vignette or a tint.
struct Material {
    Sprite sprite;
    Color color = WHITE;
    Blend blend = Blend::multiply;

    void Declare(Settings& settings);
};

/// Looks at the field from its object's position. Cameras draw in rising `order`, the interface after them
/// all.
class Camera : public Component {
public:
    /// Half the visible height, in field units.
    float orthographicSize = 540;
    /// In degrees. When set, it replaces the orthographic size by what a lens at the object's depth sees of z
    /// = 0.
    float fieldOfView = 0;
    /// The part of the window that it draws into, in fractions.
    Rect viewport{{0, 0}, {1, 1}};
    LayerMask layers;
    int order = 0;
    /// Fills the viewport first.
    std::optional<Color> background;
    std::optional<Material> screenPass;

    /// The camera tagged "MainCamera", or empty.
    static Ref<Camera> Main();

    void Declare(Settings& settings) override;
    DrawRole RoleInDrawing() const override { return DrawRole::Camera; }

    Rect ViewportPixels() const;
    float PixelsPerUnit() const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;
};

}  // namespace varnock
