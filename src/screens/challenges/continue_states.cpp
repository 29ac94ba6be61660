/*
 * Runs the countdown offer to continue a failed run, paid for by a video or by coins. Every way
 * out goes through `CloseWith`, whose flag lets only the first one act, whether it comes from a
 * button, the video or the timer. The chosen callback runs after the screen has slid away and been
 * popped.
 */
#include "screens/challenges/continue_states.h"

#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"
#include "services/ads/ads_manger.h"
#include "services/analytics/statistics_manager.h"

namespace varnock {
namespace {

constexpr float OFFER_CLOSE_TIME = 0.7f;

}  // namespace

void ContinueOfferState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("buttonVideo", buttonVideo);
    settings.Require("buttonClose", buttonClose);
    settings.Require("timerLabel", timerLabel);
    settings.Add("timerValue", timerValue);
}

void ContinueOfferState::Init() {
    buttonVideo->SetHandler([this] { OnVideoTouch(); });
    buttonClose->SetHandler([this] { GiveUp(); });
    ShowTimer();
}

void ContinueOfferState::SetCallBack(std::function<void()> onContinue, std::function<void()> onGiveUp) {
    adsCallback_ = std::move(onContinue);
    loseCallback_ = std::move(onGiveUp);
}

void ContinueOfferState::UpdateLogic(float dt) {
    ZoGameState::UpdateLogic(dt);
    // The base update may have destroyed this screen, and the timer must not go on after that.
    if (IsDestroyed()) return;
    // Clamped to exactly 0, which makes the comparison below reliable.
    timerValue = std::max(timerValue - dt, 0.0f);
    ShowTimer();
    if (timerValue == 0) GiveUp();
}

void ContinueOfferState::ShowTimer() {
    // The fraction is cut off: 6.9 seconds show as 6, and the last second shows as 0.
    timerLabel->text = std::to_string(static_cast<int>(timerValue));
}

void ContinueOfferState::OnVideoTouch() {
    Mavo::StatisticsManager::Instance().ReportGA(Mavo::GA_EVENTS::ON_REWARD_LIFE_TOUCH, 1);
    AdsManger::Instance().ShowRewardedVideo([this] { Continue(); }, [this] { GiveUp(); });
}

void ContinueOfferState::Continue() {
    // `CloseWith` has the same guard, but the continue is reported and counted before it is
    // reached. A reward that arrives after the countdown has run out must not count.
    if (hidding_) return;
    Mavo::StatisticsManager::Instance().Report(Constants::EVENT_RESURRECT);
    GameData::Instance().OnResurrect();
    CloseWith(adsCallback_);
}

void ContinueOfferState::CloseWith(std::function<void()> action) {
    if (std::exchange(hidding_, true)) return;
    // The action is held by the closure itself, not read from the members, so it can still run
    // once the screen is popped.
    Leaving::Hide(*this, OFFER_CLOSE_TIME, [action = std::move(action)] {
        Leaving::PopTopState();
        if (action) action();
    });
}

int ContinueForStarsState::Price(int continueCount) {
    // With a cost of 10, the first continue would take 9 and the second 19.
    return Constants::CONTINUE_FOR_STARS_COST * continueCount - 1;
}

void ContinueForStarsState::Declare(Settings& settings) {
    ContinueOfferState::Declare(settings);
    settings.Require("buttonStars", buttonStars);
    settings.Require("starsAmount", starsAmount);
}

void ContinueForStarsState::Init() {
    ContinueOfferState::Init();
    const int count = PlayState::GetInstance()->resForStarsCount;
    const int price = Price(count);
    // A count of 0 would give a price of -1, which an empty balance could pay, so it is ruled out
    // and the video is offered.
    const bool canPay = count != 0 && GameData::Instance().GetCoins() >= price;
    buttonVideo->Object().SetActive(!canPay);
    buttonStars->Object().SetActive(canPay);
    starsAmount->text = std::to_string(price);
    // The price is captured, so the player pays what the label shows.
    buttonStars->SetHandler([this, price] {
        GameData::Instance().BuyRessurect(price);
        Continue();
    });
}

}  // namespace varnock
