/*
 * Fades out ropes that are laid out in a level. On waking, a rope lists its segments and the
 * joints that tie it to outside bodies, and its updates look for a tie that has lost its body.
 * That loss, or a call to part the rope at a segment, starts a tween that lowers the segments'
 * alpha and switches them off near the end. Two small components beside it reverse hinge motors on
 * mirrored objects and log contacts.
 */
#include "play/ropes/rope.h"

#include <algorithm>

#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

constexpr float FADE_TIME = 0.5f;
constexpr float GONE_ALPHA = 0.05f;

}  // namespace

void Rope::Declare(Settings& settings) {
    settings.Add("isDisappearWhenConnectDestory", isDisappearWhenConnectDestory);
    settings.Add("isJustDisapperSecondHalf", isJustDisapperSecondHalf);
    settings.Add("disConnectIdx", disConnectIdx);
}

void Rope::Awake() {
    ropeSegments_ = Object().Children();
    for (const Ref<GameObject>& segment : ropeSegments_) {
        for (const Ref<HingeJoint2D>& joint : segment->GetComponents<HingeJoint2D>()) {
            // A joint without a body at this point is left out, or the first update would take it
            // for a lost tie and fade the rope.
            const Ref<Rigidbody2D> other = joint->connectedBody;
            if (other && !other->Object().IsWithin(Object())) objectAnchors_.push_back(joint);
        }
    }
}

void Rope::Update() {
    const auto isLoose = [](const Ref<HingeJoint2D>& joint) { return joint && !joint->connectedBody; };
    // The call repeats while a tie is loose; the flag set by the first whole fade turns the
    // repeats away.
    if (isDisappearWhenConnectDestory && std::ranges::any_of(objectAnchors_, isLoose)) FadeOutRope(true);
}

void Rope::SetSegmentDisable(GameObject& segment) {
    const auto place = std::ranges::find(ropeSegments_, Ref(segment));
    if (place == ropeSegments_.end()) return;
    // Set before the fade, since SetAlpha reads it at each step. With only the second half to go,
    // parting a rope of 8 at index 3 fades 3 to 7 and leaves 0 to 2.
    disConnectIdx = static_cast<int>(place - ropeSegments_.begin());
    if (const Ref<HingeJoint2D> joint = segment.GetComponent<HingeJoint2D>()) joint->SetEnabled(false);
    FadeOutRope(false);
}

void Rope::FadeOutRope(bool whole) {
    if (fadingOutRope_) return;
    Tween::Value(*this, 1, 0, FADE_TIME, [this](float alpha) { SetAlpha(alpha); });
    fadingOutRope_ = whole;
}

void Rope::SetAlpha(float alpha) {
    // A negative index counts as 0, and one past the last segment fades nothing.
    const int first = isJustDisapperSecondHalf ? std::max(disConnectIdx, 0) : 0;
    for (int index = first; index < std::ssize(ropeSegments_); ++index) {
        const Ref<GameObject> segment = ropeSegments_[index];
        if (!segment) continue;
        if (const Ref<SpriteRenderer> sprite = segment->GetComponent<SpriteRenderer>())
            sprite->color.a = alpha;
        if (alpha < GONE_ALPHA) segment->SetActive(false);
    }
}

void HingjoinInMirror::Start() {
    // A negative x scale marks the mirrored object; a motor speed of 40 then becomes -40.
    if (Object().LocalScale().x >= 0) return;
    for (const Ref<HingeJoint2D>& hinge : Object().GetComponentsInChildren<HingeJoint2D>()) {
        if (hinge->UsesMotor()) hinge->SetMotorSpeed(-hinge->MotorSpeed());
    }
}

void RopeSegment::Awake() {
    const Ref<ParticleSystem> particles = Object().GetComponent<ParticleSystem>();
    if (!particles) return;
    particles->stopped.Connect(*this, [] { Log::Info("stop"); });
    particles->triggered.Connect(*this, [](auto, auto) { Log::Info("trig"); });
}

void RopeSegment::OnTriggerEnter(const Contact& contact) {
    Log::Info("{}", contact.OtherObject().name);
}

}  // namespace varnock
