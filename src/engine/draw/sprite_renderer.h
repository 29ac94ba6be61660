#pragma once

#include "engine/draw/graphic.h"

namespace varnock {

/// Shows a sprite, on the field or on the interface.
class SpriteRenderer : public Graphic {
public:
    enum class Fit {
        /// At `size`, stretching or repeating what lies between the sprite's slices.
        none,
        /// As large as fits into `size`, undistorted and centred.
        inside,
        /// On the interface: undistorted, and large enough to cover the window.
        cover,
        /// On the interface: exactly the window.
        window,
    };

    Sprite sprite;
    /// Zero on an axis means the sprite's own size. The pivot keeps its relative place.
    Vec2 size{};
    Fit fit = Fit::none;
    /// Repeats the middle instead of stretching it, a whole number of times.
    bool tiled = false;
    bool flipX = false;

    void Declare(Settings& settings) override;
    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;

    /// The size that it has at scale 1: in field units, or in logical units on the interface layer.
    Vec2 UnscaledSize() const;
};

}  // namespace varnock
