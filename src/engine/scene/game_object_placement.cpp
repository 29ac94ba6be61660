/*
 * Stores an object's placement relative to its parent and works out the world pose on demand.
 * Every setter here ends in Moved, which marks the object and all objects below it stale.
 * WorldPose then recomputes on the next read, asking the parents first.
 */
#include "engine/scene/game_object.h"

namespace varnock {

void GameObject::SetLocalPosition(Vec3 position) {
    local_.position = position;
    Moved();
}

void GameObject::SetLocalRotation(float degrees) {
    local_.rotation = degrees;
    Moved();
}

void GameObject::SetLocalScale(Vec2 scale) {
    local_.scale = scale;
    Moved();
}

void GameObject::SetSpace(Space space) {
    local_.space = space;
    Moved();
}

const Pose& GameObject::ParentPose() const {
    static const Pose origin;
    return parent_ ? parent_->WorldPose() : origin;
}

const Pose& GameObject::WorldPose() const {
    if (std::exchange(worldIsStale_, false)) world_ = ParentPose().Child(local_);
    return world_;
}

void GameObject::SetPosition(Vec3 position) {
    const Pose& parent = ParentPose();
    SetLocalPosition(Vec3(parent.ToLocal(Vec2(position)), position.z - parent.position.z));
}

// A mirrored parent turns its children the other way, so the difference is reversed. With a
// mirrored parent at 30 degrees, asking for 100 stores -70, and Pose::Child gives 30 + 70 = 100
// again.
void GameObject::SetRotation(float degrees) {
    const Pose& parent = ParentPose();
    SetLocalRotation(parent.IsMirrored() ? parent.rotation - degrees : degrees - parent.rotation);
}

// Writes the position directly, so that Moved runs once, from SetRotation. The local z stays.
void GameObject::SetPositionAndRotation(Vec2 position, float degrees) {
    local_.position = Vec3(ParentPose().ToLocal(position), local_.position.z);
    SetRotation(degrees);
}

void GameObject::Moved() {
    worldIsStale_ = true;
    stepLag_ = {};
    for (const auto& component : components_) component->OnMoved();
    for (const auto& child : children_) child->Moved();
}

}  // namespace varnock
