/*
 * Plays a gift of coins from the shaking box to the payout. Reward starts OpenGift, which counts
 * the coins up and may offer a video; ClickPlayAdTo2 shows that video, and its signals lead to
 * CountDouble or Skip. isRewarding_ locks the popup throughout, since Close refuses and LateUpdate
 * hides the collect button while it is set. No coins reach UserData before Close, so getValue_
 * holds what is still owed.
 */
#include "services/popups/reward_ui_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/project_setting.h"
#include "platform/phone/analytics.h"
#include "services/ads/ad_displayer.h"
#include "services/ads/rewarded_video.h"
#include "services/audio/audio_controller.h"
#include "services/profile/user_data.h"

namespace varnock::Mavo {
namespace {

constexpr float SHAKE_SECONDS = 2;
constexpr float SHAKE_STEP = 0.07f;
constexpr float SHAKE_DEGREES = 10;
constexpr float SHAKE_MIN_SCALE = 0.9f;
constexpr float SHAKE_MAX_SCALE = 1.3f;
/// The box heads for BURST_SCALE in BURST_SPAN seconds and is gone after BURST_SECONDS.
constexpr float BURST_SCALE = 20;
constexpr float BURST_SPAN = 0.2f;
constexpr float BURST_SECONDS = 0.15f;
constexpr float COUNT_STEP = 0.03f;
constexpr float AFTER_COUNT = 0.2f;
constexpr float OFFER_SECONDS = 3;
constexpr int BONUS_SOURCE = 5;

}  // namespace

void RewardUIController::Declare(Settings& settings) {
    settings.Require("animatedGiftBox", animatedGiftBox);
    settings.Require("congratsText", congratsText);
    settings.Require("sunburst", sunburst);
    settings.Require("reward", reward);
    settings.Require("rewardText", rewardText);
    settings.Require("adx2", adx2);
    settings.Require("collect", collect);
    settings.Operation("Reward", this, &RewardUIController::Reward);
    settings.Operation("ClickPlayAdTo2", this, &RewardUIController::ClickPlayAdTo2);
    settings.Operation("Close", this, &RewardUIController::Close);
}

void RewardUIController::Reward(int rewardValue) {
    Object().SetActive(true);
    getValue_ = rewardValue;
    adx2->SetActive(false);
    // A second OpenGift would fight the first over the same objects, so a running one is left to
    // finish.
    if (!isRewarding_) StartRoutine(OpenGift(rewardValue));
}

Routine RewardUIController::OpenGift(int rewardValue) {
    isRewarding_ = true;
    for (const Ref<GameObject>& piece : {congratsText, sunburst, Ref(reward->Object())})
        piece->SetActive(false);
    animatedGiftBox->SetActive(true);

    for (const double start = Time::Now(); Time::Now() - start < SHAKE_SECONDS;) {
        animatedGiftBox->SetLocalRotation(Random::Range(-SHAKE_DEGREES, SHAKE_DEGREES));
        animatedGiftBox->SetLocalScale(Vec2{Random::Range(SHAKE_MIN_SCALE, SHAKE_MAX_SCALE),
                                            Random::Range(SHAKE_MIN_SCALE, SHAKE_MAX_SCALE)});
        // At this step the two seconds of shaking show about 29 random poses.
        co_await Wait::Seconds(SHAKE_STEP);
    }
    const Vec2 shaken = animatedGiftBox->LocalScale();
    for (const double start = Time::Now(); Time::Now() - start < BURST_SECONDS;) {
        // The span is longer than the burst, so the box vanishes while still growing: at 0.15
        // seconds progress is 0.75, and a box that started at scale 1 is at about 15.25.
        const float progress = static_cast<float>(Time::Now() - start) / BURST_SPAN;
        animatedGiftBox->SetLocalScale(glm::mix(shaken, Vec2(BURST_SCALE), progress));
        co_await Wait::NextFrame();
    }
    animatedGiftBox->SetActive(false);
    reward->Object().SetActive(true);

    rewardText->text = "0";
    for (int count = 1; count <= rewardValue; ++count) {
        ShowCount(count);
        co_await Wait::Seconds(COUNT_STEP);
    }
    AudioController::Play(ProjectSetting::Get().Coin);
    co_await Wait::Seconds(AFTER_COUNT);

    congratsText->SetActive(true);
    sunburst->SetActive(true);
    reward->SetTrigger("Reward");
    // The doubling button appears only if a video can be played right now.
    adx2->SetActive(RewardedVideo::IsReady());
    // The lock holds for three more seconds, so the offer is seen before the collect button
    // appears.
    co_await Wait::Seconds(OFFER_SECONDS);
    isRewarding_ = false;
}

void RewardUIController::ShowCount(int count) {
    rewardText->text = std::to_string(count);
    AudioController::Play(ProjectSetting::Get().Tick);
}

void RewardUIController::ClickPlayAdTo2() {
    if (isplaying_ || !RewardedVideo::IsReady()) return;
    // When no ad is shown nothing has changed yet, and the offer goes on as before.
    if (!AdDisplayer::Instance()->ShowWeightRewardAD(AdPlacement::Skin)) return;
    // The offer's own wait would allow closing in the middle of the doubling, for half the coins.
    StopAllRoutines();
    // Set again because the offer may already have run out and released the lock. It now holds
    // until Skip, the end of CountDouble or OnDisable.
    isRewarding_ = isplaying_ = true;
    AdDisplayer::CompleteRewardedAdToEarnReward.Subscribe(*this, [this] { OnPlayAdSuccess(); });
    AdDisplayer::SkipRewardedAd.Subscribe(*this, [this] { Skip(); });
}

void RewardUIController::EndVideo() {
    // Shared by a finished, a skipped and an interrupted video. The ad signals are static and
    // outlive this popup, so the handlers must not stay on them.
    isplaying_ = false;
    AdDisplayer::CompleteRewardedAdToEarnReward.Unsubscribe();
    AdDisplayer::SkipRewardedAd.Unsubscribe();
    adx2->SetActive(false);
}

void RewardUIController::OnPlayAdSuccess() {
    EndVideo();
    StartRoutine(CountDouble());
}

void RewardUIController::Skip() {
    EndVideo();
    isRewarding_ = false;
}

Routine RewardUIController::CountDouble() {
    // With 50 coins this counts from 50 to 100.
    for (int count = getValue_; count <= 2 * getValue_; ++count) {
        ShowCount(count);
        co_await Wait::Seconds(COUNT_STEP);
    }
    // Doubled only after the loop, whose bound is computed from the old value.
    getValue_ *= 2;
    AudioController::Play(ProjectSetting::Get().Coin);
    co_await Wait::Seconds(AFTER_COUNT);
    isRewarding_ = false;
}

bool RewardUIController::Close() {
    if (isRewarding_) return false;
    Object().SetActive(false);
    // Emptied as it is read, so closing again cannot pay the same gift twice.
    const int coins = std::exchange(getValue_, 0);
    // The last argument tells listeners not to offer another doubling for these coins.
    UserData::Instance().AddCoins(coins, true, false);
    platform::GameEvents::Bonus(coins, BONUS_SOURCE);
    return true;
}

void RewardUIController::OnDisable() {
    // Its routines have ended with it.
    if (isplaying_) EndVideo();
    // A lock left on would keep the next Reward from starting its animation and make Close refuse.
    isRewarding_ = false;
}

}  // namespace varnock::Mavo
