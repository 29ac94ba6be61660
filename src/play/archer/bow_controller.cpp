/*
 * Turns the stages of a shot into frames of the bow's animation and plays the matching sounds.
 * Drawing moves through frames 6 to 14, and 15 is the bow at rest. `state` only decides whether a
 * draw creaks.
 */
#include "play/archer/bow_controller.h"

#include "framework/project_setting.h"
#include "framework/ui/zo_frame_animation.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

constexpr int RELEASED_FRAME = 6;
constexpr int SLACK_FRAME = 7;
constexpr int DRAW_FRAMES = 8;
constexpr int REST_FRAME = 15;
constexpr float STRETCH_VOLUME = 0.3f;

}  // namespace

void BowController::Validate() const {
    const Ref<ZoFrameAnimation> animation = Object().GetComponent<ZoFrameAnimation>();
    if (!animation || std::ssize(animation->frames) <= REST_FRAME)
        throw ContentError("a bow needs a ZoFrameAnimation of 16 frames");
}

void BowController::Awake() {
    frameAnimation_ = Object().GetComponent<ZoFrameAnimation>();
    frameAnimation_->GotoAndStop(REST_FRAME);
}

void BowController::TryStretch() {
    // The exchange yields the previous state, so repeated calls during a drag stay silent until
    // `Fire` or `StopAiming` resets it.
    if (std::exchange(state, State::STRETCH) == State::WAIT_INPUT)
        Mavo::AudioController::Play(ProjectSetting::Get().bow_stretch, STRETCH_VOLUME);
}

void BowController::SetStretchPower(float percent) {
    // The fraction is cut off: 0 gives frame 6, 0.5 gives 10 and 1 gives 14. A value of 1.2 would
    // already reach the rest frame.
    frameAnimation_->GotoAndStop(RELEASED_FRAME + static_cast<int>(percent * DRAW_FRAMES));
}

void BowController::CancelStretch() {
    // `state` is left alone, so drawing again from here does not creak.
    frameAnimation_->GotoAndStop(SLACK_FRAME);
}

void BowController::Fire() {
    Mavo::AudioController::Play(ProjectSetting::Get().bow_shoot);
    state = State::WAIT_INPUT;
    frameAnimation_->GotoAndPlay(0, RELEASED_FRAME);
}

void BowController::StopAiming() {
    state = State::WAIT_INPUT;
    frameAnimation_->GotoAndStop(REST_FRAME);
}

void BowController::OnStartTransaction() {
    frameAnimation_->GotoAndStop(REST_FRAME);
}

void BowController::Hide() {
    Object().SetActive(false);
}

void BowController::Show() {
    Object().SetActive(true);
}

}  // namespace varnock
