/*
 * Turns a finger's drag into an aimed shot. A press stores where the drag began, each move turns
 * the bow and past a threshold stretches it, and the release shoots or lets go. inputState steers
 * all of it: WAIT_INPUT may begin an aim, TAKE_AIM follows the finger, CANT_INPUT ignores it.
 * Moves leave the power in shootingPower_ and the facing in curRootScaleX_, and the shot reads
 * both. CreateAimingArrow has to run before the first press, because the aim objects are used
 * without a null check from then on.
 */
#include "engine/input/input.h"
#include "framework/constants.h"
#include "framework/utils.h"
#include "play/aim/aim.h"
#include "play/archer/arrow_controller.h"
#include "play/archer/bow_controller.h"
#include "play/archer/character_ctrl.h"
#include "play/archer/outfit.h"
#include "play/state/play_state.h"
#include "screens/tutorial/novice_ctrl.h"
#include "services/vibration_controller.h"

namespace varnock {
namespace {

using namespace Constants;
using Mavo::VibrationController;

// The power grows a little faster than the drag.
constexpr float DRAG_PER_POWER = 7;
constexpr float REFERENCE_DRAG = 60;
constexpr float POWER_EXPONENT = 0.4f;

constexpr float POWER_OF_FULL_SIZE_AIM = 55;
constexpr float AIM_DISTANCE_FROM_BOW = 85;
constexpr std::uint32_t WEAKEST_COLOR = 0xFFE846;
constexpr std::uint32_t STRONGEST_COLOR = 0xFF673F;
constexpr float MOVE_BOW_TIME = 1;

}  // namespace

// A zero drag yields exactly MIN_SHOOTING_POWER, and long drags stop at MAX_SHOOTING_POWER. In
// between the gain follows length to the power 1.4: a drag of 60 adds 60 / 7, about 8.6, while 120
// adds about 22.6, not just twice as much.
float PlayState::PowerOfDrag(float length) {
    const float gain = length / DRAG_PER_POWER * std::pow(length / REFERENCE_DRAG, POWER_EXPONENT);
    return std::min(MIN_SHOOTING_POWER + gain, MAX_SHOOTING_POWER);
}

void PlayState::CreateAimingArrow() {
    // The three objects are made once and reused, so a later call does no more than hide them.
    if (!aimArrow_) {
        aimArrow_ = CreateResource("aiming_arrow_default", layerHangmans)->GetComponent<IAim>();
        trajectory_ = CreateResource("aim_arrow_trajectory", layerHangmans)->GetComponent<IAim>();
        touchBar_ = CreateResource("touch_bar", layerHangmans)->GetComponent<IAim>();
    }
    HindAllAim();
}

void PlayState::HindAllAim(bool exceptTouchBar) {
    if (aimArrow_) aimArrow_->Hide();
    if (trajectory_) trajectory_->Hide();
    if (touchBar_ && !exceptTouchBar) touchBar_->Hide();
}

// Every change of state hides the aim, so whatever should be visible in the new state must be
// shown after this call. The bow itself is released only for CANT_INPUT; other callers have to do
// that themselves.
void PlayState::SetInputState(InputState state) {
    inputState = state;
    HindAllAim();
    if (state == InputState::CANT_INPUT) bow_->StopAiming();
}

bool PlayState::IsLevelOpen() const {
    return IsTopState() && gameplayMode && !cameraMove_ && gameplayState == GamePlayState::NORMAL &&
           inputState != InputState::CANT_INPUT;
}

bool PlayState::OnMouseDown(float x, float y) {
    const bool taken = ZoGameState::OnMouseDown(x, y);
    // With an arrow limit and none left, a press can't begin an aim.
    if (taken || inputState == InputState::CANT_INPUT || (hasArrowsLimit && curArrowsCount < 1)) return taken;

    // While the pause after a shot still runs, the state stays WAIT_INPUT and OnMouseMove tries
    // again with the finger's newer position as the start of the drag.
    if (timeBeforeCanShoot_ < 0) BeginAim({x, y});
    characterController_->SetMood(Mood::Normal);
    characterController_->SetCharacterAniState(false);
    return false;
}

void PlayState::BeginAim(Vec2 point) {
    shootingPower_ = MIN_SHOOTING_POWER;
    startDragPoint_ = point;
    SetInputState(InputState::TAKE_AIM);
    // Must follow SetInputState, which has just hidden the bar.
    touchBar_->Show();
    touchBar_->SetPosition(Vec3(objectsCamera->ScreenToWorld(Input::Pointer()), 0));
}

void PlayState::OnMouseMove(float x, float y) {
    ZoGameState::OnMouseMove(x, y);
    // A finger that came down too early starts its aim as soon as it may.
    if (inputState == InputState::WAIT_INPUT) OnMouseDown(x, y);
    if (inputState != InputState::TAKE_AIM) return;

    // The pull runs from the finger back to the start, so the arrow flies against the drag: from
    // (300, 200) to (200, 200) gives (100, 0), a shot to the right.
    const Vec2 pull = startDragPoint_ - Vec2(x, y);
    const float dragLength = glm::length(pull);
    if (dragLength > MIN_OFFSET_TO_UPDATE_BOW_ROTATION) TurnBow(Normalized(pull));
    if (dragLength > MIN_OFFSET_TO_START_STRETCH) {
        StretchBow(Normalized(pull), dragLength);
    } else {
        bow_->CancelStretch();
        // The touch bar stays, since the finger is still down and the aim can be taken up again by
        // pulling further.
        HindAllAim(true);
    }
}

void PlayState::TurnBow(Vec2 direction) {
    ActOnMouseMove();
    const float angle = AngleOf(direction);
    aimArrow_->SetRotation(angle);
    trajectory_->SetRotation(angle);

    // Facing comes first: the pointer may rest after this move, and the bow must not stay turned the old way.
    FaceArcher(direction.x > 0 ? 1 : -1);
    // Read after FaceArcher, which sets curRootScaleX_. The mirrored figure turns the other way
    // round, so the angle changes sign with the facing.
    const float turn = (angle + CharacterCtrl::AHEAD) * static_cast<float>(curRootScaleX_);
    // InitBow may still be easing this node towards the level's starting angle, and that tween
    // would overwrite the finger's rotation.
    Tween::KillAll(*bowRotateRoot_);
    bowRotateRoot_->SetLocalRotation(turn);
    characterController_->SetRotate(turn);

    // One pulse per drag, on the first move long enough to turn the bow; OnMouseUp and
    // OnMouseCancel arm it again.
    if (std::exchange(isMouseMoveVibStart_, false)) VibrationController::Impact(HapticKind::LightImpact);
}

void PlayState::FaceArcher(int facing) {
    curRootScaleX_ = facing;
    GameObject& figure = bowRoot_->Child(0);
    figure.SetLocalScale({facing, figure.LocalScale().y});
    // The offset is mirrored from the stored default rather than from the present position, so
    // repeated calls with the same facing change nothing.
    figure.SetLocalX(defaultposX_ * static_cast<float>(facing));
}

void PlayState::StretchBow(Vec2 direction, float dragLength) {
    shootingPower_ = PowerOfDrag(dragLength);
    // Runs from 0 at the weakest shot to 1 at the strongest, as PowerOfDrag keeps the power within
    // these bounds.
    const float share = (shootingPower_ - MIN_SHOOTING_POWER) / (MAX_SHOOTING_POWER - MIN_SHOOTING_POWER);
    characterController_->SetHandPow(shootingPower_);
    bow_->TryStretch();
    bow_->SetStretchPower(share);

    // The aim objects are children of layerHangmans, so the bow's world position is converted to
    // that layer's coordinates.
    const Vec2 atBow = layerHangmans->WorldPose().ToLocal(bow_->Object().Position());
    for (const Ref<IAim>& aim : {aimArrow_, trajectory_}) {
        aim->SetPower(shootingPower_ / POWER_OF_FULL_SIZE_AIM);
        aim->Show();
        // The same velocity formula as in Shoot; change both together or the preview will no
        // longer match the flight.
        aim->SetData(atBow, direction * shootingPower_ * SPEED_PER_POWER);
        aim->SetPosition(Vec3(atBow + direction * AIM_DISTANCE_FROM_BOW, AIMING_ARROW_Z));
        aim->SetColor(glm::mix(Utils::ToRgbColor(WEAKEST_COLOR), Utils::ToRgbColor(STRONGEST_COLOR), share));
    }
}

bool PlayState::OnMouseUp(float x, float y) {
    if (inputState == InputState::TAKE_AIM) {
        // Comes before Shoot, because it hides the trajectory that Shoot then shows with ShowLast.
        SetInputState(InputState::WAIT_INPUT);
        const Vec2 pull = startDragPoint_ - Vec2(x, y);
        if (glm::length(pull) > MIN_OFFSET_TO_START_STRETCH) {
            // The direction is taken from the point of release, while the power is the one the
            // last move stored.
            Shoot(Normalized(pull));
        } else {
            bow_->StopAiming();
        }
    }
    if (inputState != InputState::CANT_INPUT) isMouseMoveVibStart_ = true;
    return ZoGameState::OnMouseUp(x, y);
}

void PlayState::OnMouseCancel() {
    DropAim();
    if (inputState != InputState::CANT_INPUT) isMouseMoveVibStart_ = true;
}

void PlayState::OnPushStateOver() {
    DropAim();
}

void PlayState::DropAim() {
    if (inputState != InputState::TAKE_AIM) return;
    SetInputState(InputState::WAIT_INPUT);
    // Going to WAIT_INPUT hides the aim but leaves the bow drawn, so it is released here.
    bow_->StopAiming();
}

void PlayState::Shoot(Vec2 direction) {
    bow_->Fire();
    trajectory_->ShowLast();

    const GameObject& grip = *characterController_->bowParent;
    ArrowController& arrow = CreateArrow(layerHangmans->WorldPose().ToLocal(grip.Position()),
                                         direction * shootingPower_ * SPEED_PER_POWER);
    characterController_->SetLinkArrow(arrow);
    if (NoviceCtrl::Instance) NoviceCtrl::Instance->SetLinkArrow(arrow);
    // A figure facing left is mirrored, so its grip's right axis is reversed to point along the
    // shot.
    arrow.Object().SetRotation(AngleOf(grip.Right() * static_cast<float>(curRootScaleX_)));

    if (hasArrowsLimit) --curArrowsCount;
    RefreshArrowCountDisplay();
    timeBeforeCanShoot_ = SHOOT_TIMEOUT;
    VibrationController::Impact(HapticKind::LightImpact);
}

ArrowController& PlayState::CreateArrow(Vec2 pos, Vec2 velocity) {
    ArrowController& arrow = *Outfit::Arrow().Instantiate(layerHangmans).GetComponent<ArrowController>();
    // Arrows destroyed elsewhere leave empty references, which the loop below would dereference.
    std::erase_if(arrows, [](const Ref<ArrowController>& other) { return !other; });
    for (const Ref<ArrowController>& other : arrows) {
        if (const Ref<Collider2D> shaft = other->BodyCollider()) arrow.BodyCollider()->Ignore(*shaft);
    }
    arrow.Object().SetLocalPosition(Vec3(pos, ARROW_Z));
    arrow.SetVelocity(velocity);
    arrow.SetCamera(objectsCamera);
    // Added after the loop, so that the arrow isn't told to ignore its own collider.
    arrows.emplace_back(arrow);
    AddObjectOnSceneArray(arrow.Object());
    return arrow;
}

void PlayState::DestroyArrow(ArrowController& arrow) {
    std::erase(arrows, Ref(arrow));
    arrow.Object().Destroy();
}

// The bow glides there for a second. Callers that need it in place at once finish the tweens on
// bowRoot_ afterwards.
void PlayState::MoveBow(Vec2 locPos) {
    Tween::KillAll(*bowRoot_);
    Tween::LocalMove(*bowRoot_, Vec3(locPos, BOW_Z), MOVE_BOW_TIME);
}

}  // namespace varnock
