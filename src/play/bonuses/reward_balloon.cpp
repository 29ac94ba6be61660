/*
 * Runs one balloon from its random coin count and drift to its pop or escape. All balloons share a
 * static count, which Start() raises and OnDestroy() lowers. A hit by an arrow or a periodic
 * height check leads to Leave(), and the balloon that brings the count to zero there tells the
 * play state.
 */
#include "play/bonuses/reward_balloon.h"

#include <array>

#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "framework/constants.h"
#include "framework/project_setting.h"
#include "play/state/play_state.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

/// Out of 100, for one coin and more. The draw starts at 5, so the last never comes up.
constexpr std::array COIN_WEIGHTS{40, 30, 15, 10, 5};
constexpr int LOWEST_DRAW = 5;
constexpr int TOTAL_WEIGHT = 100;

constexpr int MIN_DRIFT = 20, MAX_DRIFT = 30;
constexpr int MIN_RISE = 100, MAX_RISE = 140;
constexpr float FIRST_CHECK_DELAY = 2;
constexpr float CHECK_PERIOD = 1;
constexpr float TOP_MARGIN = 50;

// Walks down from 100, taking off one weight for each coin, until the draw is no longer below the
// rest. A draw of 70 stops at 60 with one coin; a draw of 20 passes 60 and 30 and stops at 15 with
// three. The draw must stay below 100, since 100 would give no coin and Start() would ask for
// child -1.
int DrawCoinCount() {
    const int draw = Random::Range(LOWEST_DRAW, TOTAL_WEIGHT);
    int count = 0;
    for (int rest = TOTAL_WEIGHT; draw < rest; ++count) rest -= COIN_WEIGHTS[count];
    return count;
}

}  // namespace

void RewardBalloonCtrl::Validate() const {
    if (Object().ChildCount() < std::ssize(COIN_WEIGHTS))
        throw ContentError("a balloon needs a look for each coin count");
}

void RewardBalloonCtrl::Start() {
    coinCount = DrawCoinCount();
    Object().Child(coinCount - 1).SetActive(true);

    const int drift = Random::Range(MIN_DRIFT, MAX_DRIFT);
    const int rise = Random::Range(MIN_RISE, MAX_RISE);
    Object().GetComponent<Rigidbody2D>()->SetVelocity(
        Vec2(PlayState::IsLevelMirrored() ? drift : -drift, rise));

    ++amountBalloonCount;
    // Marks that this balloon was added to the count, so one destroyed before Start() takes
    // nothing off.
    counted_ = true;
    CallEvery(FIRST_CHECK_DELAY, CHECK_PERIOD, [this] { CheckOutOfArea(); });
}

void RewardBalloonCtrl::CheckOutOfArea() {
    const float height =
        Object().LocalPosition().y - PlayState::GetInstance()->objectsCamera->Object().LocalPosition().y;
    // The height is taken from the camera's centre, so half a screen plus the margin lies above
    // the top edge.
    if (height > TOP_MARGIN + Constants::SCREEN_HEIGHT / 2) Leave();
}

void RewardBalloonCtrl::OnTriggerEnter(const Contact& contact) {
    if (contact.OtherTag() != Constants::TAG_ARROW_BODY) return;
    Mavo::AudioController::Play(ProjectSetting::Get().ballboonBoomb);
    PlayState::GetInstance()->SetRewardLevelCoinFx(coinCount, Object());
    Leave();
}

void RewardBalloonCtrl::Leave() {
    Object().Destroy();
    // Relies on Destroy() having run OnDestroy(), which takes this balloon off the count. A
    // balloon removed in another way lowers the count too, but does not report the end.
    if (amountBalloonCount == 0) PlayState::GetInstance()->OnLastBalloonGone();
}

void RewardBalloonCtrl::OnDestroy() {
    if (counted_) --amountBalloonCount;
}

}  // namespace varnock
