/*
 * Runs a body back and forth between the two ends in ways_, which Start works out once from the
 * track's pose. Move starts a single leg, and TurnAround swaps the ends and calls Move again. A
 * tweened leg ends in the tween's own callback, a physics leg in the distance check of
 * FixedUpdate.
 */
#include "play/levels/track_editor.h"

#include "engine/motion/tween.h"
#include "engine/physics/joint.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

constexpr float RIDER_BREAK_FORCE = 100;
constexpr float ARRIVAL_DISTANCE = 1;

}  // namespace

void TrackEditor::Declare(Settings& settings) {
    settings.Add("isPhysicsMove", isPhysicsMove);
    settings.Add("duration", duration);
    settings.Add("m_trackLength", m_trackLength);
    settings.Add("FixJointMoveChilds", FixJointMoveChilds);
}

void TrackEditor::Validate() const {
    if (Object().ChildCount() < 2 || !Object().Child(1).GetComponent<Rigidbody2D>())
        throw ContentError("a TrackEditor needs a track and then a mover with a body as its children");
    if (duration <= 0 || m_trackLength <= 0) throw ContentError("a track needs a length and a duration");
}

void TrackEditor::Start() {
    rigidbody2D_ = Object().Child(1).GetComponent<Rigidbody2D>();
    // A kinematic body is not moved by forces, so the joints of its riders cannot drag it off the
    // track.
    rigidbody2D_->SetType(BodyType::Kinematic);
    const Pose& track = Object().Child(0).WorldPose();
    ways_ = {track.ToWorld({-m_trackLength / 2, 0}), track.ToWorld({m_trackLength / 2, 0})};

    for (const Ref<Rigidbody2D>& rider : FixJointMoveChilds) {
        FixedJoint2D& joint = rigidbody2D_->Object().AddComponent<FixedJoint2D>();
        joint.connectedBody = rider;
        joint.breakForce = RIDER_BREAK_FORCE;
    }
    Move();
}

void TrackEditor::Move() {
    // Velocity heads for ways_[0] but the tween for ways_[1]; the check in FixedUpdate relies on
    // this. A length of 100 and a duration of 2 give a speed of 50.
    if (isPhysicsMove)
        return rigidbody2D_->SetVelocity(Normalized(ways_[0] - ways_[1]) * m_trackLength / duration);
    Tween::Move(rigidbody2D_->Object(), ways_[1], duration).SetEase(Ease::Linear).OnComplete(*this, [this] {
        TurnAround();
    });
}

void TrackEditor::TurnAround() {
    std::swap(ways_[0], ways_[1]);
    Move();
}

void TrackEditor::FixedUpdate() {
    // Tweened legs turn around by themselves.
    if (!isPhysicsMove || !rigidbody2D_) return;
    // Measured along the track, so that a fast mover cannot step over the end and run away.
    const Vec2 toEnd = ways_[0] - Vec2(rigidbody2D_->Object().Position());
    // With 0.5 left to go, or 3 past the end (-3), the value is below 1 and the mover turns.
    if (glm::dot(toEnd, Normalized(ways_[0] - ways_[1])) < ARRIVAL_DISTANCE) TurnAround();
}

}  // namespace varnock
