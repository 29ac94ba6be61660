/*
 * Carries an arrow from launch until it rests, sticks or leaves the screen. Each physics step ages
 * it, records its velocity and turns its nose along the flight; the contact handlers set the flags
 * and velocities that these steps and the `Can...` checks read. Whatever ends the shot goes
 * through `CallWhenArrowStateChange`, so the first result is the one that listeners hear.
 */
#include "play/archer/arrow_controller.h"

#include "engine/core/time.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "play/state/play_state.h"

namespace varnock {
namespace {

constexpr float MAX_TURN_PER_STEP = 10;
constexpr float OUT_OF_SCREEN_PERIOD = 1;
constexpr float SCREEN_REACH_SIDEWAYS = 1120;
constexpr float SCREEN_MARGIN_BELOW = 40;
constexpr float REST_PERIOD = 0.5f;
constexpr float REST_SPEED = 10;
constexpr float SETTLE_TIME = 2;
/// Well beyond the longest flight. An arrow that still moves after this is riding on something.
constexpr float LONGEST_USEFUL_LIFE = 8;
constexpr float SPEED_KEPT_BY_CUT = 0.85f;

}  // namespace

void ArrowController::Declare(Settings& settings) {
    settings.Require("body", body);
    settings.Add("ropeDestructor", ropeDestructor);
    settings.Require("arrowBodySprite", arrowBodySprite);
}

void ArrowController::Start() {
    arrowBodySprite->SetEnabled(false);
    CallEvery(0, OUT_OF_SCREEN_PERIOD, [this] { CheckOutOfScreen(); });
}

void ArrowController::Appear() {
    // `Update` and `FixedUpdate` both call this, and the exchange lets just the first call
    // through. An arrow that is stuck by then keeps the trigger that `TryStickIn` gave its shaft.
    if (std::exchange(visible_, true)) return;
    arrowBodySprite->SetEnabled(true);
    if (!isStickIn_) BodyCollider()->SetTrigger(false);
}

// Whatever decides a shot is counted in physics steps, so that it comes out the same at any frame rate.
void ArrowController::FixedUpdate() {
    Appear();
    age_ += Time::Delta();
    if (isStickIn_) stickInTime_ += Time::Delta();
    // The time is tested first, so `optimizationMade_` is not used up before the limit has passed.
    if (stickInTime_ > maxStickInLiveTime && !std::exchange(optimizationMade_, true)) Trim();
    lastVelocity = body->Velocity();
    CalcDirection(false);
}

void ArrowController::Trim() {
    body->SetContinuous(false);
    if (ropeDestructor) ropeDestructor->Object().Destroy();
    // After this `BodyCollider` returns nothing. `Appear` and `TryStickIn` use it only while the
    // arrow is not stuck, and trimming happens only after sticking.
    BodyCollider()->Remove();
}

Ref<Collider2D> ArrowController::BodyCollider() const {
    return body->Object().GetComponent<Collider2D>();
}

void ArrowController::SetVelocity(Vec2 velocity) {
    body->SetVelocity(velocity);
    CalcDirection(true);
}

void ArrowController::CalcDirection(bool forced) {
    if (wasAnyContact_ || isStickIn_) return;
    const float heading = AngleOf(body->Velocity());
    if (forced) return body->Object().SetRotation(heading);
    const float turn = DeltaAngle(body->Object().Rotation(), heading);
    // Dividing by the step's length gives the speed that makes the turn in one step. A nose 25 off
    // a steady heading turns by 10, 10 and then 5.
    body->SetAngularVelocity(std::clamp(turn, -MAX_TURN_PER_STEP, MAX_TURN_PER_STEP) / Time::FIXED_DELTA);
}

void ArrowController::CallWhenArrowStateChange(bool isSuccess) {
    // Listeners are told before they are dropped. When a cut rope has reported true, the false
    // from sticking in afterwards reaches nobody.
    isThisArroHadSuccess(isSuccess);
    ClearCall();
}

void ArrowController::StartCheckArrowVelocity() {
    if (!std::exchange(isHadStartCheckVelo_, true)) StartRoutine(WatchForRest());
}

Routine ArrowController::WatchForRest() {
    co_await Wait::NextFrame();
    // The watch ends by itself once a result is out or `ClearCall` has dropped the listeners.
    while (isThisArroHadSuccess.HasListeners()) {
        if (glm::length(body->Velocity()) <= REST_SPEED) CallWhenArrowStateChange(false);
        co_await Wait::Seconds(REST_PERIOD);
    }
}

void ArrowController::CheckOutOfScreen() {
    if (!cullingCamera) return;
    const Vec3 offset = body->Object().Position() - cullingCamera->Object().LocalPosition();
    const float lowest = -SCREEN_MARGIN_BELOW - Constants::SCREEN_HEIGHT;
    // There is no upper limit, so an arrow shot above the screen is kept and can fall back into
    // view.
    if (std::abs(offset.x) <= SCREEN_REACH_SIDEWAYS && offset.y >= lowest) return;
    // The miss is reported first, while the arrow still exists.
    CallWhenArrowStateChange(false);
    PlayState::GetInstance()->DestroyArrow(*this);
}

bool ArrowController::WillNotSave() const {
    return stickInTime_ > SETTLE_TIME;
}

bool ArrowController::MayStillSave() const {
    return body->Velocity() != Vec2(0) && !WillNotSave() && age_ < LONGEST_USEFUL_LIFE;
}

bool ArrowController::CanStickIn() const {
    return !isStickIn_ && !wasAnyContact_ && glm::length(lastVelocity) >= magnitudeToStickIN;
}

bool ArrowController::CanInjure() const {
    if (isStickIn_ || wasInjure_ || ropesKilled_ > 0) return false;
    // A bounce raises the bar: at a speed of 600 a direct hit hurts (500 is enough), but after any
    // contact it does not (800 is needed).
    return glm::length(lastVelocity) >= (wasAnyContact_ ? magnitudeToStickIN : magnitudeToStickIN2);
}

void ArrowController::onKillRope() {
    // From 1000, one cut leaves 850, still enough to stick in; a second leaves 722.5, which is
    // not.
    body->SetVelocity(body->Velocity() * SPEED_KEPT_BY_CUT);
    ++ropesKilled_;
}

}  // namespace varnock
