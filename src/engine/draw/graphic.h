#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/game_object.h"

namespace varnock {

enum class Blend { normal, add, multiply };

/// Part of a sprite on a box of a graphic's own picture.
struct Quad {
    const Sprite& sprite;
    Rect box;
    /// The part of the sprite, in fractions from its bottom left corner.
    Rect part{{0, 0}, {1, 1}};
    Color color = WHITE;
    /// Degrees about the box's centre.
    float rotation = 0;
    bool flipX = false;
    /// One of several pieces that must meet without a seam.
    bool isPiece = false;
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual void Paint(const Quad& quad) = 0;
};

/// Anything that is drawn: on the field by the cameras that see its layer, on the interface over the window.
/// A larger z is further back; at equal depth, later objects cover earlier ones.
class Graphic : public Component {
public:
    Color color = WHITE;
    Blend blend = Blend::normal;

    void Declare(Settings& settings) override;
    DrawRole RoleInDrawing() const override { return DrawRole::Graphic; }

    /// What it covers of its object's own picture.
    virtual Rect LocalBounds() const = 0;
    /// Its box in the world, in logical units on the interface layer, whether or not it is shown.
    Rect Bounds() const { return Object().WorldPose().PictureToWorld(LocalBounds()); }

    /// The painter applies `blend` and the groups' alpha.
    virtual void Draw(Painter& painter) const = 0;
};

}  // namespace varnock
