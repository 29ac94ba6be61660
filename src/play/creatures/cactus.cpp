/*
 * Turns an arrow's hit on a cactus into a volley of thorns that cut ropes on the arrow's behalf.
 * CactusCtrl makes one thorn for each mark below it and connects the thorn's result signal to the
 * arrow. Each thorn then flies by itself, cuts the ropes it meets, and reports its first success
 * back. Its fade removes it in the end, whether or not something stopped it.
 */
#include "play/creatures/cactus.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "framework/constants.h"
#include "framework/project_setting.h"
#include "play/archer/arrow_parts.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/state/play_state.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

/// The cactus and its picture come first in its subtree.
constexpr std::size_t FIRST_THORN_MARK = 2;
constexpr float THORN_SPEED = 800;
constexpr float THORN_FADE_TIME = 1;
constexpr float THORN_LAST_ALPHA = 0.3f;

}  // namespace

void CactusCtrl::Declare(Settings& settings) {
    settings.Require("thornPrefab", thornPrefab);
}

void CactusCtrl::OnTriggerEnter(const Contact& contact) {
    GameObject& other = contact.OtherObject();
    // Triggers and collisions both arrive here, so the list keeps one arrow from setting off two
    // volleys.
    if (other.tag != Constants::TAG_ARROW_BODY || std::ranges::count(hadTrigger_, Ref(other)) > 0) return;
    hadTrigger_.emplace_back(other);
    Shoot(other.GetComponent<ArrowBodyController>()->context);
}

void CactusCtrl::Shoot(Ref<ArrowController> arrow) {
    Object().GetComponentInChildren<Animator>()->Play("Cactus Animation");
    Mavo::AudioController::Play(ProjectSetting::Get().cactus_shoot);

    const std::vector<Ref<GameObject>> marks = Object().Subtree();
    // A subtree of seven objects, for example, gives five thorns.
    for (std::size_t index = FIRST_THORN_MARK; index < marks.size(); ++index) {
        GameObject& thorn = thornPrefab.Instantiate();
        thorn.SetPositionAndRotation(marks[index]->Position(), marks[index]->Rotation());
        // Without this the thorn could touch the cactus it starts in, and that contact would stop
        // it.
        thorn.GetComponent<Collider2D>()->Ignore(*Object().GetComponent<Collider2D>());

        const auto controller = thorn.GetComponent<CactusThornCtrl>();
        // With no arrow to tell, the thorn still flies and cuts.
        if (!arrow || !controller) continue;
        controller->isThisArroHadSuccess.Connect(*arrow, [arrow](bool isSuccess) {
            if (isSuccess) arrow->CallWhenArrowStateChange(true);
        });
    }
}

void CactusThornCtrl::Declare(Settings& settings) {
    settings.Add("timeLife", timeLife);
}

void CactusThornCtrl::Start() {
    // Set up before the check for a stopped thorn, so one that hit something before its start is
    // removed as well. With a timeLife of 0.5 the thorn goes after 1.5 s.
    Tween::Fade(*Object().GetComponent<SpriteRenderer>(), THORN_LAST_ALPHA, THORN_FADE_TIME)
        .SetDelay(timeLife)
        .OnComplete(*this, [this] { Object().Destroy(); });
    if (isStop_) return;

    // Moved by physics rather than frame by frame, so that it cannot jump a rope on a slow machine.
    const float dir = PlayState::IsLevelMirrored() ? -1 : 1;
    // In a mirrored level both the picture and the flight are reversed along the thorn's own axis.
    Object().SetLocalScale({dir, 1});
    Object().GetComponent<Rigidbody2D>()->SetVelocity(Object().Right() * dir * THORN_SPEED);
}

void CactusThornCtrl::OnTriggerEnter(const Contact& contact) {
    if (isStop_) return;
    PlayState& play = *PlayState::GetInstance();
    GameObject& other = contact.OtherObject();
    // The layers let a thorn pass an arrow, but for the arrow's one trigger that is on the ropes' layer.
    if (other.GetComponent<ArrowRopeDestructorController>()) return;
    if (other.tag == Constants::TAG_ROPE) {
        // The owner is noted before the rope is cut, so the count passed to KillRope() includes
        // it. Two ropes of one bottle count once.
        const Ref<BottleCtrl> bottle = play.FindRopeOwner(other);
        if (bottle && std::ranges::count(bottles_, bottle) == 0) bottles_.push_back(bottle);
        play.KillRope(other, GetSavedCount());
        CallWhenArrowStateChange(true);
    } else if (other.tag == Constants::TAG_ROPE_OBJECT) {
        play.KillObjRope(other);
        CallWhenArrowStateChange(true);
    } else {
        // Only hidden and made deaf to contacts here; the fade from Start() still destroys it. No
        // failure is reported to the arrow.
        isStop_ = true;
        Object().SetLocalScale(0);
    }
}

void CactusThornCtrl::CallWhenArrowStateChange(bool isSuccess) {
    isThisArroHadSuccess(isSuccess);
    // Dropping the listeners after the first result means a thorn that cuts two ropes tells its
    // arrow once, though other thorns of the volley may tell it too.
    isThisArroHadSuccess.Clear();
}

}  // namespace varnock
