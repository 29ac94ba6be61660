/*
 * Makes a creature flee the first time something it fears touches it. The base class does the
 * common part: it reports the scare, starts any animation, and plays the cry. In between,
 * MoveOff() gives each kind its own escape. What differs in data alone, such as the feared tags,
 * frame time and cry, sits in one constant KIND for each class.
 */
#include "play/creatures/fleeing.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "framework/project_setting.h"
#include "framework/ui/zo_frame_animation.h"
#include "play/props/destructors.h"
#include "play/state/play_state.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

using Constants::TAG_ARROW_BODY;
using Constants::TAG_CACTUS_THORN;

constexpr float BIRD_REACH = 2000;
constexpr float BIRD_MIN_CLIMB = 600, BIRD_MAX_CLIMB = 4000;
constexpr float BIRD_FLIGHT_TIME = 1.7f;
constexpr float RAVEN_REACH = 3000;
constexpr float RAVEN_CLIMB = 300;
constexpr float RAVEN_FLIGHT_TIME = 10;
constexpr float CAMEL_SPEED = 1500;
constexpr float FROG_DROP_SPEED = 350;
constexpr float FROG_FALLING_Z = -0.5f;

}  // namespace

// clang-format off
const FleeingCreature::Kind
    BirdController::KIND  {{TAG_ARROW_BODY, TAG_CACTUS_THORN},             ChallengeAction::scareBird, 0.03f, &ProjectSetting::parrot,    0.5f},
    RavenController::KIND {{TAG_ARROW_BODY, TAG_CACTUS_THORN},             ChallengeAction::scareBird, 0.04f, &ProjectSetting::raven_fly, 0.7f},
    CamelController::KIND {{TAG_ARROW_BODY, TAG_CACTUS_THORN, Constants::TAG_UNTAGGED}, ChallengeAction::scareBird, 0.04f, &ProjectSetting::camel,     0.7f},
    FrogController::KIND  {{TAG_ARROW_BODY},                               ChallengeAction::scareFrog, 0,     &ProjectSetting::fog,       1};
// clang-format on

void FleeingCreature::OnTriggerEnter(const Contact& contact) {
    // The flag lets one scare through, so a second arrow neither reports again nor restarts the
    // flight.
    if (activated_ || std::ranges::count(kind_.fears, contact.OtherTag()) == 0) return;
    activated_ = true;
    PlayState::GetInstance()->ReportChallengeAction(kind_.report, 0);

    // The frog's frame time is zero, so it needs no ZoFrameAnimation; the others must have one.
    if (kind_.frameTime > 0) {
        const auto animation = Object().GetComponent<ZoFrameAnimation>();
        animation->SetEnabled(true);
        animation->frameTime = kind_.frameTime;
        animation->Play();
    }
    // Every fleeing creature must carry this component, as it is used without a check.
    Object().GetComponent<OutOfBoundsDestructorNoBody>()->Activate();
    // The pictures face left unless flipped, so a negative scale means facing right. The world
    // scale is used, so a flip by a parent counts too.
    MoveOff(Object().WorldPose().scale.x < 0 ? 1 : -1, contact);
    // Comes after MoveOff(), which is still handed the contact. With its collider gone, the
    // creature sets off nothing more on its way.
    contact.own.Remove();
    // KIND names a field of the project settings rather than a clip, so the clip is looked up at
    // the moment of the scare.
    Mavo::AudioController::Play(ProjectSetting::Get().*kind_.cry, kind_.volume);
}

void BirdController::MoveOff(float ahead, const Contact&) {
    // Facing left at (500, 300) with a climb of 1000, the bird heads for (-1500, 1300). The easing
    // starts it slowly and speeds it up.
    const Vec2 flight(ahead * BIRD_REACH, Random::Range(BIRD_MIN_CLIMB, BIRD_MAX_CLIMB));
    Tween::LocalMove(Object(), Vec2(Object().LocalPosition()) + flight, BIRD_FLIGHT_TIME)
        .SetEase(Ease::InCirc);
}

void RavenController::MoveOff(float ahead, const Contact&) {
    const Vec2 flight(ahead * RAVEN_REACH, RAVEN_CLIMB);
    // The opposite easing to the bird's: it leaves at its fastest, about 600 units a second
    // across, and slows down over the ten seconds.
    Tween::LocalMove(Object(), Vec2(Object().LocalPosition()) + flight, RAVEN_FLIGHT_TIME)
        .SetEase(Ease::OutQuad);
}

void CamelController::MoveOff(float ahead, const Contact& cause) {
    // The arrow or thorn that startled the camel can touch nothing else with this collider
    // afterwards.
    cause.other.SetEnabled(false);
    Object().GetComponent<Rigidbody2D>()->SetVelocity({ahead * CAMEL_SPEED, 0});
}

void FrogController::Declare(Settings& settings) {
    settings.Require("fallingSprite", fallingSprite);
}

void FrogController::MoveOff(float, const Contact&) {
    Object().GetComponent<SpriteRenderer>()->sprite = fallingSprite;
    Object().SetLocalZ(FROG_FALLING_Z);
    const auto body = Object().GetComponent<Rigidbody2D>();
    // Made dynamic before it gets its speed, so that physics carries the fall. The frog drops
    // straight down whichever way it faces.
    body->SetType(BodyType::Dynamic);
    body->SetVelocity({0, -FROG_DROP_SPEED});
}

}  // namespace varnock
