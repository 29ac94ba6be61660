/*
 * These effects are worked out in Update from the time that has passed, without the tween engine.
 * Each component keeps its own clock or phase, and the two that throb share the Pulse curve.
 */
#include "framework/tweens/attention_tweens.h"

#include "engine/core/time.h"
#include "engine/templates/settings.h"
#include "framework/tweens/own_graphic.h"

namespace varnock {
namespace {

constexpr float PULSE_DEPTH = 0.06f;
constexpr float PULSE_SPEED = 14;
// One and a half sine waves, 3 * PI / 14 or about 0.67 seconds. The sine is back at zero there, so
// the throb ends close to the original scale without a jump.
constexpr float HINT_LENGTH = 3 * PI / PULSE_SPEED;
constexpr float HINT_REST = 1.5f;
constexpr float VIDEO_BUTTON_SCALE = 1.7f;

float Pulse(float time) {
    return 1 + PULSE_DEPTH * std::sin(PULSE_SPEED * time);
}

}  // namespace

void ZoAnimatorShowTextColorBlinking::Declare(Settings& settings) {
    settings.Add("color1", color1);
    settings.Add("color2", color2);
    settings.Add("delay", delay);
    settings.Add("frequencyTime", frequencyTime);
}

void ZoAnimatorShowTextColorBlinking::Update() {
    liveTime_ += Time::Delta();
    // The end of the delay only starts the blinking and changes no colour. With a delay of 1 and a
    // frequencyTime of 0.3, color2 first appears after about 1.3 seconds.
    if (liveTime_ <= (started_ ? frequencyTime : delay)) return;
    liveTime_ = 0;
    if (!std::exchange(started_, true)) return;
    showsSecond_ = !showsSecond_;
    if (text_) text_->color = showsSecond_ ? color2 : color1;
}

void ZoAnimatorTextAlphaBlinker::Declare(Settings& settings) {
    settings.Add("speed", speed);
    settings.Add("delay", delay);
}

void ZoAnimatorTextAlphaBlinker::Run() {
    text_ = OwnText(*this, "component attached to non text object");
    // The sine is -1 here, which makes the alpha (1 - 1) / 2 = 0, so the swing begins from the
    // invisible text without a jump.
    phase_ = -PI / 2;
    if (text_) text_->color.a = 0;
    Update();
}

void ZoAnimatorTextAlphaBlinker::Update() {
    if (delay > 0) {
        delay -= Time::Delta();
    } else if (text_) {
        text_->color.a = (1 + std::sin(phase_)) / 2;
        phase_ += speed * Time::Delta();
    }
}

void ZoAnimatorShowScaleHint::StartAnim() {
    // Update calls this on every frame while delay_ is below zero, so the clock may be reset only
    // by the call that really starts the throb.
    if (!std::exchange(anim_, true)) liveTime_ = 0;
}

void ZoAnimatorShowScaleHint::StopAnim() {
    delay_ = HINT_REST;
    anim_ = false;
    Object().SetLocalScale(originalScale_);
}

void ZoAnimatorShowScaleHint::Update() {
    liveTime_ += Time::Delta();
    delay_ -= Time::Delta();
    if (delay_ < 0) StartAnim();
    if (!anim_) return;
    Object().SetLocalScale(Pulse(liveTime_) * originalScale_);
    if (liveTime_ >= HINT_LENGTH) StopAnim();
}

void ZoAnimatorShowScaleVideoButton::Update() {
    liveTime_ += Time::Delta();
    Object().SetLocalScale(Pulse(liveTime_) * VIDEO_BUTTON_SCALE);
}

}  // namespace varnock
