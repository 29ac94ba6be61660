#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace varnock {

/// The beginning of a touch, as one of its two sides sees it.
struct Contact {
    Collider2D& own;
    /// It may just have been destroyed by its own handler, but can still be read.
    Collider2D& other;
    /// The other side's velocity minus this side's, before they hit.
    Vec2 relativeVelocity;

    GameObject& OtherObject() const { return other.Object(); }
    const std::string& OtherTag() const { return other.Object().tag; }
};

/// World-wide settings and queries. Lengths are field units throughout, angles degrees, and a force is a mass
/// times field units per second squared.
namespace Physics {

inline Vec2 gravity{0, -833.85f};
/// The furthest that a body may travel in one step.
inline float maxTranslationPerStep = 100;
inline int velocityIterations = 10;
inline int positionIterations = 10;

/// Triggers are found too.
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 centre, float radius, LayerMask layers = {});
Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers = {});

}  // namespace Physics
}  // namespace varnock
