/*
 * Follows a bottle from hanging on its rope to being broken or hidden. While it hangs, Update does
 * nothing; once it is free, or if it is a clone, Update waits for it to settle and then watches
 * whether it leaves the field. OnDestroy clears up the objects that belong to it.
 */
#include "play/ropes/bottle_ctrl.h"

#include "engine/core/time.h"
#include "engine/scene/layers.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "framework/utils.h"
#include "play/destroy_all.h"
#include "play/state/play_state.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

constexpr float SETTLE_TIME = 2;
constexpr float FIELD_REACH_SIDEWAYS = 1960;
constexpr float FIELD_REACH_DOWN = 640;
constexpr float FAST_DIE_HEALTH = 0.7f;

}  // namespace

void BottleCtrl::Declare(Settings& settings) {
    ZoGameObject::Declare(settings);
    DeclareRope(settings);
    settings.Add("isClone", isClone);
    settings.Add("Fracturer", Fracturer);
    settings.Add("rigidBody", rigidBody);
    settings.Add("MoveJointRigibody", MoveJointRigibody);
}

void BottleCtrl::Update() {
    if (!free && !isClone) return;
    // For the first 2 seconds the bottle is not checked against the field at all.
    if (freeTime_ > SETTLE_TIME) optimizationMade_ = true;
    freeTime_ += Time::Delta();
    if (!optimizationMade_ || !HasLeftField()) return;

    Object().SetActive(false);
    OnBroken();
}

void BottleCtrl::OnFreed() {
    RopeOwner::OnFreed();
    Object().layer = Layers::Find("loose_bottle");
}

bool BottleCtrl::HasLeftField() const {
    if (!rigidBody || !cullingCamera) return false;
    const Vec3 offset = rigidBody->Object().Position() - cullingCamera->Object().LocalPosition();
    // The field is open at the top: a bottle 900 above the camera is still in it, one 700 below is
    // not.
    return std::abs(offset.x) > FIELD_REACH_SIDEWAYS || offset.y < -FIELD_REACH_DOWN;
}

void BottleCtrl::OnBroken() {
    // The broken flag lets a bottle be reported to PlayState only once, and a clone never is.
    if (!IsEnabled() || broken || isClone) return;
    broken = true;
    Mavo::AudioController::Play(Utils::AnyOf(ProjectSetting::Get().break_glass));
    PlayState::GetInstance()->OnBottleBroken(*this);
}

void BottleCtrl::FastDie() {
    health = FAST_DIE_HEALTH;
}

void BottleCtrl::Hide() {
    hidden = true;
    Object().Destroy();
    // Emptied as it is read, so a second call finds nothing to destroy. OnDestroy does not cover
    // ropeBottom.
    DestroyAll(std::exchange(ropeBottom, {}));
}

void BottleCtrl::OnDestroy() {
    DestroyAll(rope);
    DestroyAll(Fracturer);
}

}  // namespace varnock
