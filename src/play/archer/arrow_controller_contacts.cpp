/*
 * Decides by tag what an arrow's touches do. The head can cut, collect, hurt, stick in or rebound,
 * while the shaft can only cut or mark the arrow as touched, after which it no longer steers or
 * sticks in. A touch that settles nothing starts the watch for rest, which later reports a miss.
 * Most branches judge the impact by `lastVelocity`, since the collision may already have changed
 * the body's own.
 */
#include <algorithm>

#include "engine/physics/joint.h"
#include "framework/constants.h"
#include "framework/project_setting.h"
#include "play/archer/arrow_controller.h"
#include "play/hangman/hangman_controller.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/state/play_state.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

using namespace Constants;

constexpr char TAG_REWARD[] = "reward";
constexpr float REBOUND_VOLUME = 0.6f;

bool IsStaticWood(std::string_view tag) {
    return tag == TAG_STATIC_WOOD_FRONT || tag == TAG_STATIC_WOOD_BACK;
}

}  // namespace

void ArrowController::OnHeadContact(std::string_view tag, GameObject& obj, Ref<Rigidbody2D> anotherBody) {
    if (tag == TAG_ROPE || tag == TAG_ROPE_OBJECT) {
        // A stuck arrow goes on cutting until `maxStickInLiveTime` is over; later rope contacts
        // are ignored and report nothing.
        if (!CanCutTheRope()) return;
        if (tag == TAG_ROPE) {
            CutBottleRope(obj);
        } else {
            PlayState::GetInstance()->KillObjRope(obj);
        }
        CallWhenArrowStateChange(true);
    } else if (tag == TAG_REWARD) {
        CallWhenArrowStateChange(true);
    } else if (tag == TAG_STATIC_BRICK) {
        TryToPlayReboundSound();
    } else if (IsStaticWood(tag) || tag == TAG_ISLAND) {
        TryStickIn(anotherBody, ColliderBodyType::Static, tag);
    } else if (tag == TAG_BODY) {
        // Hurting has to come before sticking in, because `CanInjure` refuses a stuck arrow. At a
        // speed of 600 the arrow hurts but does not stick, and `TryStickIn` starts the watch for
        // rest instead.
        TryToInjure(obj, anotherBody);
        TryStickIn(anotherBody, ColliderBodyType::Soft, tag);
    } else if (tag == TAG_DYNAMIC_WOOD) {
        TryStickIn(anotherBody, ColliderBodyType::Dynamic, tag);
    } else {
        StartCheckArrowVelocity();
    }
}

void ArrowController::OnBodyContact(std::string_view tag, GameObject& obj) {
    // Returning here leaves `wasAnyContact_` unset, so an arrow that cuts with its shaft keeps
    // following its flight and can still stick in.
    if (tag == TAG_ROPE && CanCutTheRope()) return CutBottleRope(obj);
    // Brushing another arrow's shaft does not count as a contact either.
    if (tag == TAG_ARROW_BODY) return;
    // This must run before `OnAnyContact`, which makes `CanStickIn` false. The sound therefore
    // belongs to a first, fast contact.
    if (CanStickIn() && tag != TAG_UNTAGGED && tag != TAG_BODY)
        Mavo::AudioController::Play(ProjectSetting::Get().stick_in_stone);
    OnAnyContact();
}

void ArrowController::TryToInjure(GameObject& part, Ref<Rigidbody2D> partBody) {
    const Ref<HangmanController> doll = part.GetComponentInParent<HangmanController>();
    if (!doll || !CanInjure()) return;
    // Marked at once, so touching another part of the doll does not hurt it a second time.
    OnDoInjure();
    doll->OnArrowDamage(PlayState::GetInstance()->poisonedArrows, partBody, lastVelocity);
}

void ArrowController::CutBottleRope(GameObject& segment) {
    PlayState& play = *PlayState::GetInstance();
    // The bottle is counted before the rope goes, so `KillRope` gets a count that includes it: 1
    // for the first bottle, 2 for the second, and still 1 if the second rope belongs to the first
    // bottle.
    OnBrokenBottle(play.FindRopeOwner(segment));
    play.KillRope(segment, savesCount);
}

void ArrowController::OnBrokenBottle(Ref<BottleCtrl> bottle) {
    // A segment without an owner adds nothing, and neither does a bottle that this arrow has
    // already counted.
    if (!bottle || std::ranges::count(bottles_, bottle) > 0) return;
    bottles_.push_back(bottle);
    ++savesCount;
}

void ArrowController::TryStickIn(Ref<Rigidbody2D> anotherBody, ColliderBodyType type, std::string_view tag) {
    // Too slow, already touched or already stuck: the arrow stays as it is, and its result is left
    // to the watch for rest.
    if (!CanStickIn()) return StartCheckArrowVelocity();

    isStickIn_ = true;
    // As a trigger the shaft no longer pushes what it is stuck in. `isStickIn_` is already set,
    // which keeps `Appear` from making it solid again.
    BodyCollider()->SetTrigger(true);
    body->Object().tag = TAG_UNTAGGED;
    Attach(anotherBody, type);
    if (!anotherBody) body->SetVelocity({});

    if (IsStaticWood(tag)) Mavo::AudioController::Play(ProjectSetting::Get().stick_in_wood);
    if (tag == TAG_ISLAND) Mavo::AudioController::Play(ProjectSetting::Get().stick_in_terra);
    // Sticking in counts as a miss unless a success was reported earlier, since that has already
    // cleared the listeners.
    CallWhenArrowStateChange(false);
}

void ArrowController::Attach(Ref<Rigidbody2D> anotherBody, ColliderBodyType type) {
    switch (type) {
        case ColliderBodyType::Static: body->SetType(BodyType::Static); break;
        case ColliderBodyType::Soft: {
            HingeJoint2D& hinge = body->Object().AddComponent<HingeJoint2D>();
            hinge.connectedBody = anotherBody;
            // The hinge lets the arrow swing by the same angle to either side of where it went in.
            hinge.SetLimits(Vec2(-STICK_IN_SOFT_LUFT_ANGLE, STICK_IN_SOFT_LUFT_ANGLE));
            break;
        }
        case ColliderBodyType::Dynamic:
            // The arrow's own motion is stopped before it is joined, so that its flight speed is
            // not carried into the other body through the joint.
            body->Sleep();
            body->SetVelocity({});
            body->SetAngularVelocity(0);
            body->Object().AddComponent<FixedJoint2D>().connectedBody = anotherBody;
            break;
        case ColliderBodyType::FakeSoft:
            body->SetGravityScale(0);
            body->SetMass(0);
            if (anotherBody) Object().SetParent(anotherBody->Object());
            break;
    }
}

void ArrowController::TryToPlayReboundSound() {
    // The speed is tested first, so a slow touch does not use up the one rebound sound.
    if (glm::length(lastVelocity) >= magnitudeToStickIN && !std::exchange(wasReboundSound_, true))
        Mavo::AudioController::Play(ProjectSetting::Get().rebound, REBOUND_VOLUME);
    StartCheckArrowVelocity();
}

}  // namespace varnock
