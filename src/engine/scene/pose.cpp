/*
 * Converts points between an object's own space and the world, and combines a parent's pose with a
 * child's local one. Picture points are scaled, turned, converted to world units and then moved,
 * and the way back undoes this in reverse order. In the logical space, child positions take a
 * detour through picture units when the object is turned.
 */
#include "engine/scene/pose.h"

#include "engine/core/display.h"

namespace varnock {
namespace {

Vec2 WorldPerPictureUnit(const Pose& pose) {
    return pose.IsInterface() ? Display::LogicalPerPictureUnit() : Vec2(1);
}

/// An axis scaled to nothing has no inverse; any finite answer serves.
Vec2 Unscaled(Vec2 vector, Vec2 scale) {
    return {scale.x == 0 ? 0 : vector.x / scale.x, scale.y == 0 ? 0 : vector.y / scale.y};
}

}  // namespace

Vec2 Pose::ToWorld(Vec2 local) const {
    if (space != Space::logical) return PictureToWorld(local);
    // Without a turn the unit factors cancel out, so scaling is enough: (10, 5) at scale (2, 1)
    // and position (100, 50) gives (120, 55).
    if (rotation == 0) return Vec2(position) + local * scale;
    return PictureToWorld(local / Display::LogicalPerPictureUnit());
}

Vec2 Pose::ToLocal(Vec2 world) const {
    if (space != Space::logical) return WorldToPicture(world);
    if (rotation == 0) return Unscaled(world - Vec2(position), scale);
    return WorldToPicture(world) * Display::LogicalPerPictureUnit();
}

Vec2 Pose::PictureToWorld(Vec2 point) const {
    // Turning comes before the unit conversion, whose factors may differ per axis; the other order
    // would skew a turned picture.
    return Vec2(position) + Rotated(point * scale, rotation) * WorldPerPictureUnit(*this);
}

Vec2 Pose::WorldToPicture(Vec2 world) const {
    return Unscaled(Rotated((world - Vec2(position)) / WorldPerPictureUnit(*this), -rotation), scale);
}

Rect Pose::PictureToWorld(const Rect& box) const {
    const Vec2 first = PictureToWorld(box.min);
    Rect around{first, first};
    // After a turn or a mirroring any corner can be the outermost. A box from (0, 0) to (2, 1),
    // turned by 90 degrees at the origin, becomes (-1, 0) to (0, 2).
    for (const Vec2 corner : {box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        const Vec2 point = PictureToWorld(corner);
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

// Depth is added without scaling. Under a mirrored parent at 30 degrees, a local 10 becomes 20.
Pose Pose::Child(const Pose& local) const {
    return {.position = Vec3(ToWorld(Vec2(local.position)), position.z + local.position.z),
            .rotation = rotation + (IsMirrored() ? -local.rotation : local.rotation),
            .scale = scale * local.scale,
            .space = local.space == Space::inherited ? space : local.space};
}

}  // namespace varnock
