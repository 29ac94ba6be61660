#include "engine/motion/two_bone_solver.h"

#include <algorithm>

#include "engine/templates/settings.h"

namespace varnock {
namespace {

/// The angle between sides a and b of a triangle; a straight or folded limb when they cannot close it.
float AngleBetween(float a, float b, float opposite) {
    return glm::degrees(
        std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

void TurnTowards(GameObject& bone, float angle, float weight) {
    bone.SetLocalRotation(bone.LocalRotation() + DeltaAngle(bone.LocalRotation(), angle) * weight);
}

}  // namespace

void TwoBoneSolver::Declare(Settings& settings) {
    settings.Require("upper", upper);
    settings.Require("lower", lower);
    settings.Require("target", target);
    settings.Require("lowerLength", lowerLength);
    settings.Add("flip", flip);
    settings.Add("weight", weight);
}

void TwoBoneSolver::Validate() const {
    if (!upper->Parent() || lower->Parent() != upper || lower->LocalPosition().x <= 0 || lowerLength <= 0) {
        throw ContentError(
            "the upper bone needs a parent, the lower bone as a child along x, and both a length");
    }
}

void TwoBoneSolver::LateUpdate() {
    if (weight <= 0 || !upper || !lower || !target) return;

    // Solving in the parent's space makes a mirrored rig bend the mirrored way.
    const Vec2 reach =
        upper->Parent()->WorldPose().ToLocal(target->Position()) - Vec2(upper->LocalPosition());
    const float distance = glm::length(reach);
    if (distance == 0) return;

    const float upperLength = lower->LocalPosition().x;
    const float side = flip ? -1 : 1;
    TurnTowards(*upper, AngleOf(reach) - side * AngleBetween(upperLength, distance, lowerLength), weight);
    TurnTowards(*lower, side * (180 - AngleBetween(upperLength, lowerLength, distance)), weight);
}

}  // namespace varnock
