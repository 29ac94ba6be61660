/*
 * Holds the small pieces around a doll: its health bar, hat, departing soul and speech bubble. The
 * soul and the bubble count their own time in Update and end themselves, while the bar is animated
 * by tweens and driven by its owner.
 */
#include "play/hangman/hangman_parts.h"

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"

namespace varnock {
namespace {

constexpr float BAR_SCALE = 0.8f;
constexpr float BAR_SCALE_TIME = 0.35f;

constexpr float SOUL_FADE_TIME = 0.5f;
constexpr float SOUL_RISE_SPEED = 250;
constexpr float SOUL_SWAY = 40;
constexpr float SOUL_SWAY_RATE = 3;
constexpr float WING_ANGLE = 15;
constexpr float WING_RATE = 18;
constexpr float SOUL_LIFE = 5;

constexpr float BUBBLE_TIME = 2.5f;

}  // namespace

void HealthBarController::Declare(Settings& settings) {
    settings.Require("greenBar", greenBar);
}

void HealthBarController::SetProgress(float progress) {
    // Squeezed as it slides, since there is no mask to hide what would stick out of the frame.
    greenBar->Object().SetLocalScale({progress, 1});
    // Shifts the bar by half of what it lost, so its left end stays put. At progress 0.5 a bar 200
    // wide shrinks to 100 and moves to -50, still starting at -100.
    greenBar->Object().SetLocalX((progress - 1) * greenBar->UnscaledSize().x / 2);
}

void HealthBarController::Show() {
    Tween::Scale(Object(), BAR_SCALE, BAR_SCALE_TIME);
}

void HealthBarController::Hide() {
    SetProgress(0);
    Tween::Scale(Object(), 0, BAR_SCALE_TIME).OnComplete(*this, [this] { Object().SetActive(false); });
}

void HatController::Declare(Settings& settings) {
    settings.Require("dropSprite", dropSprite);
}

void SoulController::Declare(Settings& settings) {
    settings.Require("leftWing", leftWing);
    settings.Require("rightWing", rightWing);
}

void SoulController::Start() {
    for (const Ref<SpriteRenderer>& picture : Object().GetComponentsInChildren<SpriteRenderer>()) {
        picture->color = {1, 1, 1, 0};
        Tween::Fade(*picture, 1, SOUL_FADE_TIME);
    }
}

void SoulController::Update() {
    liveTime_ += Time::Delta();
    const Vec3 before = Object().LocalPosition();
    // The sway is taken from the fixed line x_ and the rise from the last height, so the soul
    // climbs steadily without drifting sideways.
    const Vec3 now(x_ + SOUL_SWAY * std::sin(SOUL_SWAY_RATE * liveTime_),
                   before.y + SOUL_RISE_SPEED * Time::Delta(), Constants::SOUL_Z);
    Object().SetLocalPosition(now);
    // Leans the soul along its path, with the sideways part halved for a gentler tilt. Straight up
    // is 90 degrees, which the subtraction turns into no rotation.
    Object().SetLocalRotation(AngleOf({(now.x - before.x) / 2, now.y - before.y}) - 90);

    const float flap = WING_ANGLE * std::sin(WING_RATE * liveTime_);
    leftWing->Object().SetLocalRotation(flap);
    rightWing->Object().SetLocalRotation(-flap);
    if (liveTime_ > SOUL_LIFE) Object().Destroy();
}

void BubbleHint::Show() {
    showed_ = true;
    // Showing the bubble again while it is visible restarts its 2.5 seconds.
    liveTime_ = 0;
}

void BubbleHint::Update() {
    liveTime_ += Time::Delta();
    if (!showed_ || liveTime_ <= BUBBLE_TIME) return;
    showed_ = false;
    Hide();
}

}  // namespace varnock
