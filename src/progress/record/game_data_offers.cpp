/*
 * Decides when the gift, the rate prompt and coins for a video are on offer. Giving a gift or
 * video coins stores the moment of the next one, and waits are worked out from that against the
 * clock at each call. The balance is not touched here, so adding the coins is up to the caller.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "framework/saturating.h"
#include "progress/record/game_data.h"

namespace varnock {
namespace {

using namespace std::chrono_literals;

constexpr int FIRST_GIFT = 200;
constexpr int SMALL_GIFT = 80;
constexpr int LARGE_GIFT = 100;
constexpr TimeSpan WAIT_AFTER_FIRST_GIFT = 5min;
constexpr TimeSpan WAIT_AFTER_SECOND_GIFT = 30min;
constexpr TimeSpan WAIT_AFTER_LATER_GIFTS = 6h;
/// A gift that has been shown is not offered again for this long.
constexpr TimeSpan GIFT_HOLD_BACK = 5min;
constexpr int GIFT_SHOWN_MARK = 2;
constexpr int GAMES_BEFORE_OFFERS = 2;
constexpr int GAMES_BETWEEN_RATE_PROMPTS = 15;
constexpr TimeSpan COINS_FOR_ADS_WAIT = 120min;

TimeSpan TimeUntil(DateTime time) {
    return std::max(time - Calendar::Now(), TimeSpan::zero());
}

}  // namespace

int GameData::GetGiftValue() const {
    // Ask before OnGiveGift, which raises giftsTaken and so ends the first gift's amount. Later
    // amounts are drawn anew at each call, so the caller has to keep the one it shows.
    if (data.giftsTaken == 0) return FIRST_GIFT;
    return Random::Range(0, 2) == 0 ? SMALL_GIFT : LARGE_GIFT;
}

void GameData::OnGiveGift() {
    const int taken = AddSaturating(data.giftsTaken, 1);
    // The count includes this gift: the second is due 5 minutes after the first, the third 30
    // minutes after the second.
    const TimeSpan wait = taken == 1   ? WAIT_AFTER_FIRST_GIFT
                          : taken == 2 ? WAIT_AFTER_SECOND_GIFT
                                       : WAIT_AFTER_LATER_GIFTS;
    data.nextGiftTime = Calendar::Now() + wait;
}

bool GameData::NeedShowGift() const {
    // With the mark set, a gift shown at 12:00 is held back until 12:05.
    const bool heldBack =
        data.gameplaysBeforeGift > 0 && Calendar::Now() < data.lastShowGiftTime + GIFT_HOLD_BACK;
    return GetGiftTime() == TimeSpan::zero() && data.gamesPlayed >= GAMES_BEFORE_OFFERS && !heldBack;
}

TimeSpan GameData::GetGiftTime() const {
    return TimeUntil(data.nextGiftTime);
}

void GameData::OnShowGift() {
    data.gameplaysBeforeGift = GIFT_SHOWN_MARK;
    data.lastShowGiftTime = Calendar::Now();
}

void GameData::OnShowRate() {
    data.gameplaysBeforeShowRate = GAMES_BETWEEN_RATE_PROMPTS;
}

void GameData::OnRateClick() {
    data.needShowRate = false;
    // Stores the choice without waiting for the next saving signal.
    Save();
}

TimeSpan GameData::GetNextCoinsForAdsTimeDelta() const {
    return TimeUntil(data.nextCoinsForAdsTime);
}

void GameData::OnGiveCoinsForAds() {
    data.nextCoinsForAdsTime = Calendar::Now() + COINS_FOR_ADS_WAIT;
}

bool GameData::NeedShowTimer() const {
    return GetNextCoinsForAdsTimeDelta() > TimeSpan::zero() && data.gamesPlayed >= GAMES_BEFORE_OFFERS;
}

}  // namespace varnock
