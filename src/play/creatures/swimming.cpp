/*
 * Moves the water creatures. Ducks and fish keep their place in coordinates relative to Origin()
 * and add it anew in each Update, so they follow the camera offset and the level's waterLift. A
 * duck's height is a sine wave around startY_, while a fish runs along straight legs by its own
 * clock. Passing creatures have no Update: their whole visit is a set of delayed tweens laid down
 * in Start.
 */
#include "play/creatures/swimming.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "play/camera/camera_offset.h"
#include "play/state/play_state.h"

namespace varnock {
namespace {

constexpr float BOB_HEIGHT = 7;
constexpr float BOB_RATE = 3;
constexpr float CAPSIZE_TIME = 0.5f;
constexpr float SINK_DEPTH = 40;
constexpr float SINK_TIME = 1.2f;

constexpr float FISH_RANGE = 500;
constexpr float FISH_TOP_MARGIN = 30;
constexpr float FISH_BOTTOM = -580;
constexpr float MIN_LEG = 100, MAX_LEG = 500;
constexpr float FISH_SECONDS_PER_UNIT = 0.006f;
constexpr float DART_FACTOR = 5;
constexpr float DART_TIME = 1;

constexpr float PASS_DELAY = 4;
constexpr float PASS_MOVE_TIME = 3;
constexpr float PASS_LEAVE_AFTER = 4;
constexpr float PASS_REACH = 700;
constexpr float PASS_DEPTH = 100;

Vec2 RandomPointInWater() {
    return Vec2{Random::Range(-FISH_RANGE, FISH_RANGE),
                Random::Range(FISH_BOTTOM, FISH_TOP_MARGIN - Constants::SCREEN_HEIGHT / 2)};
}

}  // namespace

void WaterCreature::Declare(Settings& settings) {
    settings.Add("waterLift", waterLift);
}

Vec2 WaterCreature::Origin() const {
    return Vec2(Object().GetComponent<CameraOffset>()->cameraOffset) + Vec2(0, waterLift);
}

void DuckController::Declare(Settings& settings) {
    WaterCreature::Declare(settings);
    settings.Require("duckDead", duckDead);
}

void DuckController::Update() {
    liveTime_ += Time::Delta();
    Object().SetLocalY(startY_ + BOB_HEIGHT * std::sin(BOB_RATE * liveTime_) + Origin().y);
}

void DuckController::OnTriggerEnter(const Contact& contact) {
    // The tag is tested first, so the touch of anything but an arrow's head leaves shooted_ alone.
    // The first head sets it and later ones return here, so one duck is reported once.
    if (contact.OtherTag() != Constants::TAG_ARROW_HEAD || std::exchange(shooted_, true)) return;
    PlayState::GetInstance()->ReportChallengeAction(ChallengeAction::shootDuck, 0);
    contact.own.Remove();
    Tween::Rotate(Object(), 180, CAPSIZE_TIME).SetEase(Ease::InBack).OnComplete(*this, [this] {
        Object().GetComponent<SpriteRenderer>()->sprite = duckDead;
    });
    // Lowers startY_ and not the object itself, because Update writes the height anew each frame.
    // The duck keeps bobbing as it sinks, from around -500 to around -540.
    Tween::Value(*this, startY_, startY_ - SINK_DEPTH, SINK_TIME, [this](float y) { startY_ = y; });
    ZoSoundManager::GetInstance().PlaySound(Sounds::DUCK, 1);
}

void FishController::Start() {
    // PickLeg starts its leg at to_, so a first point has to be there before the call.
    to_ = RandomPointInWater();
    PickLeg();
}

void FishController::PickLeg() {
    liveTime_ = 0;
    from_ = to_;
    float length = 0;
    // Draws points until the leg is 100 to 500 long, which takes 0.6 to 3 seconds at the normal
    // pace.
    while (length < MIN_LEG || length > MAX_LEG) {
        to_ = RandomPointInWater();
        length = glm::distance(from_, to_);
    }
    moveTime_ = length * FISH_SECONDS_PER_UNIT;
    Object().SetLocalRotation(AngleOf(to_ - from_));
    // Turned to swim left, it would be upside down.
    Object().SetLocalScale({1, from_.x > to_.x ? -1 : 1});
}

void FishController::Update() {
    accelTime_ -= Time::Delta();
    // A dart speeds up the leg's clock and leaves its path alone: while accelTime_ is above 0, a
    // frame of 0.02 s counts as 0.1 s.
    liveTime_ += Time::Delta() * (accelTime_ > 0 ? DART_FACTOR : 1);
    Object().SetLocalPosition(glm::mix(from_, to_, liveTime_ / moveTime_) + Origin());
    if (liveTime_ >= moveTime_) PickLeg();
}

void FishController::OnTriggerEnter(const Contact& contact) {
    if (contact.OtherTag() == Constants::TAG_ARROW_BODY) accelTime_ = DART_TIME;
}

void PassingCreature::Start() {
    const Vec2 place = Object().LocalPosition();
    const float behind = Object().WorldPose().scale.x <= 0 ? -PASS_REACH : PASS_REACH;
    Object().SetLocalPosition(place + Vec2(behind, -PASS_DEPTH));
    Object().SetActive(false);
    Tween::LocalMove(Object(), place, PASS_MOVE_TIME).SetDelay(PASS_DELAY).OnStart(*this, [this] {
        Object().SetActive(true);
    });
    // Both moves are timed from Start: the first runs from 4 to 7 s, this one from 8 to 11 s, so
    // the creature rests for one second.
    Tween::LocalMove(Object(), place + Vec2(-behind, -PASS_DEPTH), PASS_MOVE_TIME)
        .SetDelay(PASS_DELAY + PASS_LEAVE_AFTER);

    // The water is clear enough to see it pop up and stop, so it fades with the depth.
    const auto picture = Object().GetComponent<SpriteRenderer>();
    picture->color.a = 0;
    Tween::Fade(*picture, 1, PASS_MOVE_TIME / 2).SetDelay(PASS_DELAY);
    Tween::Fade(*picture, 0, PASS_MOVE_TIME).SetDelay(PASS_DELAY + PASS_LEAVE_AFTER).SetEase(Ease::InQuad);
}

}  // namespace varnock
