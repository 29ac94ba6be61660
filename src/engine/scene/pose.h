#pragma once

#include "engine/core/math.h"

namespace varnock {

/// Where an object is drawn and how its children's positions are measured.
enum class Space {
    /// As its parent; `field` at the top of the scene.
    inherited,
    /// Field units, seen through the cameras.
    field,
    /// The interface layer, with children placed in logical units: (500, 540) is always the window's corner.
    logical,
    /// The interface layer, with children placed in picture units, so a panel and its contents stay one
    /// piece.
    picture,
};

/// An object's placement in the world. On the interface layer the position is in logical units.
struct Pose {
    /// A larger z is further back.
    Vec3 position{};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    Vec2 scale{1, 1};
    Space space = Space::field;

    bool IsMirrored() const { return (scale.x < 0) != (scale.y < 0); }
    bool IsInterface() const { return space != Space::field; }

    /// Between a child's local position and the world.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;

    /// Between a point of the object's own picture and the world. Pictures are never distorted by the
    /// window's shape, so this differs from the above in the `logical` space.
    Vec2 PictureToWorld(Vec2 point) const;
    Vec2 WorldToPicture(Vec2 world) const;
    /// The world box around a box of the object's picture.
    Rect PictureToWorld(const Rect& box) const;

    /// The world pose of a child with that local placement.
    Pose Child(const Pose& local) const;
};

}  // namespace varnock
