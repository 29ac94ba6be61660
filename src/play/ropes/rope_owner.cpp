/*
 * Builds ropes out of hinged segments and cuts them. The list runs from the hanging body up to the
 * anchor, and the cut relies on that order to tell the falling part from the stump. A cut first
 * frees the owner, which removes the colliders, then destroys the hit segment, lightens those
 * above it and fades those below. Destroyed segments leave empty entries behind, so the loops test
 * each one before use.
 */
#include "play/ropes/rope_owner.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/templates/settings.h"
#include "engine/templates/template.h"
#include "framework/constants.h"
#include "play/props/prop_behaviours.h"

namespace varnock {
namespace {

constexpr float MIN_ROCK_SPEED = 15;
constexpr float MAX_ROCK_SPEED = 30;
constexpr float MIN_STUMP_MASS = 0.05f;
constexpr float MAX_STUMP_MASS = 0.2f;
constexpr float CUT_FADE_TIME = 0.3f;

void FadeAway(GameObject& segment) {
    Tween::Fade(*segment.GetComponent<SpriteRenderer>(), 0, CUT_FADE_TIME).OnComplete(segment, [&segment] {
        segment.Destroy();
    });
}

void Lighten(GameObject& segment, float mass, bool unbend) {
    segment.GetComponent<Rigidbody2D>()->SetMass(mass);
    if (unbend) segment.GetComponent<HingeJoint2D>()->SetLimits(std::nullopt);
}

}  // namespace

// Each link's own hinge holds the link above it. With a count of 3, link 0 holds 1, link 1 holds
// 2, link 2 holds the anchor, and an extra hinge ties link 0 to the body. The template therefore
// needs a hinge, a body and a collider.
RopeSegments BuildRope(Rigidbody2D& body, Vec2 headPos, int count, const Template& segment,
                       Ref<Rigidbody2D> anchor) {
    RopeSegments rope;
    for (int index = 0; index < count; ++index) {
        // Links become siblings of the body, so their places are worked out from its local
        // position.
        GameObject& link = segment.Instantiate(body.Object().Parent());
        link.name = fmt::format("rope_segment_{}", index);
        const Vec2 place = headPos + Vec2(0, Constants::ROPE_SEGMENT_SIZE * index);
        link.SetLocalPosition(body.Object().LocalPosition() + Vec3(place, Constants::ROPE_Z));
        if (index > 0)
            rope.back()->GetComponent<HingeJoint2D>()->connectedBody = link.GetComponent<Rigidbody2D>();
        rope.emplace_back(link);
    }
    // A count of zero or less gives an empty rope, which has no ends to tie.
    if (rope.empty()) return rope;

    rope.back()->GetComponent<HingeJoint2D>()->connectedBody = anchor;
    rope.back()->GetComponent<Collider2D>()->SetEnabled(false);
    // Added last, so that the hinge lookups above can only find the one from the template.
    rope.front()->AddComponent<HingeJoint2D>().connectedBody = body;
    return rope;
}

bool RopeOwner::IsItYourRopeSegment(GameObject& ropeSegment) const {
    return std::ranges::count(rope, Ref(ropeSegment)) > 0;
}

bool RopeOwner::TryToDestroyRopeSegment(GameObject& ropeSegment) {
    const auto cut = std::ranges::find(rope, Ref(ropeSegment));
    if (free || broken || cut == rope.end()) return false;

    Free();
    ropeSegment.Destroy();
    // Collects the segments below the cut, nearest first: a cut at index 3 gives 2, 1, 0. A cut at
    // index 0 gives none.
    ropeBottom.insert(ropeBottom.end(), std::make_reverse_iterator(cut), rope.rend());

    // Drawn once, so the whole stump gets the same mass.
    const float mass = Random::Range(MIN_STUMP_MASS, MAX_STUMP_MASS);
    for (auto segment = cut + 1; segment != rope.end(); ++segment) {
        if (*segment) Lighten(**segment, mass, StumpDangles());
    }
    for (const Ref<GameObject>& segment : ropeBottom) {
        if (segment) FadeAway(*segment);
    }
    return true;
}

void RopeOwner::Free() {
    for (const Ref<GameObject>& segment : rope) {
        const Ref<Collider2D> collider = segment ? segment->GetComponent<Collider2D>() : nullptr;
        if (collider) collider->Remove();
    }
    // Set before the hook runs, so an override already finds its owner free.
    free = true;
    OnFreed();
}

void RopeOwner::OnFreed() {
    if (const Ref<SoundInImpact> sound = Hanging().GetComponent<SoundInImpact>()) sound->Remove();
}

void RopeOwner::Rock() {
    const float speed = Random::Range(MIN_ROCK_SPEED, MAX_ROCK_SPEED);
    // Replaces the whole velocity, vertical part included. A speed of 20 with a draw of 0.3 gives
    // -20 across.
    Hanging().GetComponent<Rigidbody2D>()->SetVelocity({Random::Value() >= 0.5f ? speed : -speed, 0});
}

void RopeOwner::DeclareRope(Settings& settings) {
    settings.Add("head", head);
    settings.Add("ropeSegments", ropeSegments);
}

void RopeOwner::ValidateRope() const {
    if (ropeSegments < 1) throw ContentError("a rope needs at least one segment");
}

}  // namespace varnock
