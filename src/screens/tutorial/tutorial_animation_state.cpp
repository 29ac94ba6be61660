#include "screens/tutorial/tutorial_animation_state.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "screens/common/leaving.h"

namespace varnock {
namespace {

constexpr float TUTORIAL_CLOSE_TIME = 0.5f;

// The script's cues, in seconds from its start.
constexpr float HAND_APPEARS = 0.3f;
constexpr float HAND_PRESSES = 0.5f;
constexpr float BOW_IS_DRAWN = 0.8f;
constexpr float HAND_LETS_GO = 5;
constexpr float HAND_VANISHES = 5.2f;
constexpr float ROPE_IS_CUT = 5.3f;
constexpr float SPLASH_FADES = 5.6f;
constexpr float SCRIPT_REPEATS = 8;

// The pieces that move stand a little in front of the rest, whatever their order in the template, so that the
// hand, the flying arrow and the freed bottle are never hidden by the post, the rope or the hay.
constexpr float FRONT = -0.1f;

constexpr Vec3 PRESS_POINT{-20, -50, FRONT};
constexpr float STROKE_TIME = 0.8f;

struct Stroke {
    float cue;
    Vec2 to;
};
constexpr Stroke STROKES[] = {
    {BOW_IS_DRAWN, {-370, -200}}, {1.9f, {-370, 50}}, {2.7f, {-370, -200}}, {3.5f, {-370, -50}}};

constexpr Vec3 ARROW_START{-300, 217, FRONT};
constexpr Vec2 ARROW_END{333, 227};
constexpr Vec3 HANGING_PLACE{274, 144, FRONT};
constexpr float LANDED_Y = 70;
constexpr float LIFTED_HAND_SCALE = 1.3f;
constexpr float AIM_SCALE = 0.8f;
constexpr int FIRST_DRAW_FRAME = 7, LAST_DRAW_FRAME = 14;
constexpr int FIRST_RELEASE_FRAME = 1, LAST_RELEASE_FRAME = 5;

float AimAngle(const Stroke& stroke) {
    return AngleOf(Vec2(PRESS_POINT) - stroke.to);
}

}  // namespace

void TutorialAnimationState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("continueButton", continueButton);
    settings.Require("bow", bow);
    settings.Require("hand", hand);
    settings.Require("touchCircle", touchCircle);
    settings.Require("aimingArrow", aimingArrow);
    settings.Require("arrow", arrow);
    settings.Require("splash", splash);
    settings.Require("hangman", hangman);
    settings.Require("hangmanSaved", hangmanSaved);
    settings.Require("ropeTop", ropeTop);
    settings.Operation("RunAnimation", this, &TutorialAnimationState::RunAnimation);
}

void TutorialAnimationState::Init() {
    // The button sits on the panel, where a press would otherwise do nothing; a player expects it to close
    // the lesson just as a press beside the panel does.
    continueButton->SetHandler([this] { OnOutsideModalTouch(); });
}

void TutorialAnimationState::OnOutsideModalTouch() {
    if (!continueButton->inputEnabled) return;
    if (nextAnimTimer_) nextAnimTimer_->KillObject();
    Leaving::Hide(*this, TUTORIAL_CLOSE_TIME);
}

void TutorialAnimationState::RunAnimation() {
    ResetPieces();
    AnimatePress();
    AnimateAim();
    AnimateShot();
    AnimateCut();
    nextAnimTimer_ = AddTimer([this] { RunAnimation(); }, SCRIPT_REPEATS);
}

void TutorialAnimationState::ResetPieces() {
    arrow->Object().SetActive(false);
    arrow->Object().SetLocalPosition(ARROW_START);
    hand->Object().SetActive(true);
    hand->Object().SetLocalPosition(PRESS_POINT);
    hand->Object().SetLocalScale(LIFTED_HAND_SCALE);
    hand->color = Color(1, 1, 1, 0);
    // The ring keeps the tint that the template gives it, which shows on the parchment where white would not.
    touchCircle->Object().SetActive(true);
    touchCircle->Object().SetLocalScale(0);
    touchCircle->color.a = 1;
    bow->Object().SetLocalRotation(AimAngle(STROKES[0]));
    aimingArrow->Object().SetActive(true);
    aimingArrow->Object().SetLocalScale({0, AIM_SCALE});
    splash->Object().SetActive(true);
    splash->Object().SetLocalScale(0);
    hangmanSaved->Object().SetLocalPosition(HANGING_PLACE);
    ShowRopeCut(false);
}

void TutorialAnimationState::AnimatePress() {
    Tween::Fade(*hand, 1, 0.2f).SetEase(Ease::Linear).SetDelay(HAND_APPEARS);
    Tween::Scale(hand->Object(), 1, 0.3f).SetDelay(HAND_PRESSES);
    Tween::Fade(*touchCircle, 0, 0.7f).SetDelay(HAND_PRESSES);
    Tween::Scale(touchCircle->Object(), 1, 0.7f).SetDelay(HAND_PRESSES);
}

void TutorialAnimationState::AnimateAim() {
    Tween::ScaleX(aimingArrow->Object(), AIM_SCALE, STROKE_TIME)
        .SetDelay(BOW_IS_DRAWN)
        .OnStart(*this, [this] { bow->GotoAndPlay(FIRST_DRAW_FRAME, LAST_DRAW_FRAME); });
    for (const Stroke& stroke : STROKES) {
        Tween::LocalMove(hand->Object(), stroke.to, STROKE_TIME).SetDelay(stroke.cue);
        Tween::LocalRotate(bow->Object(), AimAngle(stroke), STROKE_TIME).SetDelay(stroke.cue);
    }
}

void TutorialAnimationState::AnimateShot() {
    Tween::Scale(hand->Object(), LIFTED_HAND_SCALE, 0.3f).SetDelay(HAND_LETS_GO).OnStart(*this, [this] {
        bow->GotoAndPlay(FIRST_RELEASE_FRAME, LAST_RELEASE_FRAME);
        arrow->Object().SetActive(true);
        aimingArrow->Object().SetActive(false);
    });
    Tween::LocalMove(arrow->Object(), ARROW_END, 0.4f).SetEase(Ease::Linear).SetDelay(HAND_LETS_GO);
    Tween::Fade(*hand, 0, 0.35f).SetEase(Ease::Linear).SetDelay(HAND_VANISHES);
}

void TutorialAnimationState::AnimateCut() {
    Tween::Scale(splash->Object(), 1, 0.3f).SetDelay(ROPE_IS_CUT);
    Tween::Fade(*splash, 1, 0.1f).SetDelay(ROPE_IS_CUT);
    Tween::Fade(*splash, 0, 0.3f).SetDelay(SPLASH_FADES);
    AddTimer([this] { ShowRopeCut(true); }, ROPE_IS_CUT);
    Tween::LocalMoveY(hangmanSaved->Object(), LANDED_Y, 0.4f).SetDelay(ROPE_IS_CUT);
}

void TutorialAnimationState::ShowRopeCut(bool cut) {
    hangman->Object().SetActive(!cut);
    hangmanSaved->Object().SetActive(cut);
    ropeTop->Object().SetActive(cut);
}

}  // namespace varnock
