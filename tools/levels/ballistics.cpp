/*
 * Works out, from the archer's place in the running level, which drags send an arrow through a
 * given point. For each elevation the speed that the parabola needs is solved directly, its path
 * is then stepped through the colliders, and the speed is turned back into a drag length by
 * bisection. Points come in relative to the camera and are moved onto the field first; a PlayState
 * with an archer must exist.
 */
#include "tools/levels/ballistics.h"

#include "engine/physics/physics.h"
#include "framework/constants.h"
#include "play/archer/character_ctrl.h"
#include "play/state/play_state.h"

namespace varnock {
namespace {

constexpr float TOP_SPEED = Constants::MAX_SHOOTING_POWER * PlayState::SPEED_PER_POWER;
/// Longer than full power needs, which steadies the aim.
constexpr float FULL_DRAG = 300;
constexpr float ANGLE_STEP = 1;
constexpr float STEEPEST = 85;
constexpr float PATH_STEP = 0.01f;
constexpr float ARROW_RADIUS = 4;
/// What is this near the point is taken to be the target.
constexpr float TARGET_RADIUS = 90;

struct Flight {
    Vec2 start;
    Vec2 direction;
    /// Not a number when no speed reaches the point at that angle.
    float speed;
};

Flight FlightThrough(Vec2 point, float elevation) {
    const PlayState& play = *PlayState::GetInstance();
    const auto archer = play.layerHangmans->GetComponentInChildren<CharacterCtrl>();
    const Vec2 feet = archer->Object().Position();
    const Vec2 shoulder = Vec2(archer->RoateRoot->Position()) - feet;
    const float reach =
        glm::distance(Vec2(archer->RoateRoot->Position()), Vec2(archer->bowParent->Position()));

    // The archer faces the point, so shoulder and direction are mirrored when it lies to his left.
    const Vec2 side(point.x < feet.x ? -1 : 1, 1);
    const Vec2 direction = DirectionOf(elevation) * side;
    const Vec2 start = feet + Vec2(std::abs(shoulder.x), shoulder.y) * side + direction * reach;
    const Vec2 way = point - start;
    // Without gravity the arrow would be `run` along its direction; it must fall from there to the
    // point in the same time. If gravity were -10, a direction of (0.8, 0.6) and a way of (80, 40)
    // give a run of 100 and a fall of 20, which takes 2 seconds, so the speed is 50.
    const float run = way.x / direction.x;
    return {start, direction, run * std::sqrt(Physics::gravity.y / (2 * (way.y - run * direction.y)))};
}

bool IsBlocked(const Flight& flight, Vec2 point) {
    // Divides by the speed, so the caller must have ruled out zero and NaN.
    const float duration = (point.x - flight.start.x) / (flight.direction.x * flight.speed);
    for (float time = 0; time < duration; time += PATH_STEP) {
        const Vec2 at =
            flight.start + flight.direction * flight.speed * time + Physics::gravity * (time * time / 2);
        if (glm::distance(at, point) < TARGET_RADIUS) return false;
        for (const Ref<Collider2D>& collider : Physics::OverlapCircle(at, ARROW_RADIUS)) {
            const Ref<Rigidbody2D> body = collider->AttachedBody();
            // A collider without a body stands still too; triggers and moving bodies don't block.
            if (!collider->IsTrigger() && (!body || body->Type() == BodyType::Static)) return true;
        }
    }
    return false;
}

float DragLengthFor(float speed) {
    // Assumes that power grows with length. 15 halvings bring 300 below 0.01, and the upper end is
    // returned so that the arrow doesn't fall short.
    float low = 0;
    float high = FULL_DRAG;
    while (high - low > 0.01f) {
        const float middle = (low + high) / 2;
        (PlayState::PowerOfDrag(middle) * PlayState::SPEED_PER_POWER < speed ? low : high) = middle;
    }
    return high;
}

/// The flattest elevation at which full power reaches the point.
float FlattestElevation(Vec2 point) {
    // The negated comparison also steps past NaN. When nothing reaches the point this ends at
    // STEEPEST, and DragsThrough finds no drags.
    float elevation = -STEEPEST;
    while (elevation < STEEPEST && !(FlightThrough(point, elevation).speed <= TOP_SPEED)) elevation += 0.05f;
    return elevation;
}

Vec2 OnField(Vec2 point) {
    return point + Vec2(PlayState::GetInstance()->cameraOffset);
}

}  // namespace

Vec2 StraightDragAt(Vec2 point) {
    return -FlightThrough(OnField(point), FlattestElevation(OnField(point))).direction * FULL_DRAG;
}

std::vector<Vec2> DragsThrough(Vec2 point) {
    const float flattest = FlattestElevation(OnField(point));
    std::vector<Vec2> drags;
    for (float elevation = flattest; elevation < STEEPEST; elevation += ANGLE_STEP) {
        const Flight flight = FlightThrough(OnField(point), elevation);
        if (!(flight.speed > 0 && flight.speed <= TOP_SPEED) || IsBlocked(flight, OnField(point))) continue;
        const float length = elevation == flattest ? FULL_DRAG : DragLengthFor(flight.speed);
        if (length > Constants::MIN_OFFSET_TO_START_STRETCH) drags.push_back(-flight.direction * length);
    }
    return drags;
}

}  // namespace varnock
