#pragma once

#include <string_view>

#include "engine/core/singleton.h"

namespace varnock::Mavo {

/// Names of counter events, for `StatisticsManager::ReportGA`.
namespace GA_EVENTS {
inline constexpr char LOSE_RECORD[] = "Lose:Record";
inline constexpr char SHIRT_BUY_LEVEL[] = "ShirtLevelBuy:ShirtID";
inline constexpr char SHIRT_BUY_SHOP[] = "ShirtShopBuy:ShirtID";
inline constexpr char HAT_BUY_LEVEL[] = "HatLevelBuy:HatID";
inline constexpr char HAT_BUY_SHOP[] = "HatShopBuy:HatID";
inline constexpr char ON_REWARD_LIFE_TOUCH[] = "ButtonPressed:RewardedLife";
inline constexpr char ON_REWARD_COINS_SHOP_TOUCH[] = "ButtonPressed:RewardedShop";
inline constexpr char FREE_COINS[] = "FreeBonus:StarsCount";
}  // namespace GA_EVENTS

/// Reports events to the event-log service.
class StatisticsManager : public Singleton<StatisticsManager> {
public:
    void Report(std::string_view eventName);
    void Report(std::string_view eventName, int value);

    // Counter events. No service is attached to them: they mark the moments and are dropped.
    void ReportGA(std::string_view /*eventName*/, int /*value*/) {}
    void GAStartEndlessGame() {}
    void GAStartChallengeGame(int /*number*/) {}
    void GACompleteChallengeRound(int /*challengeNumber*/) {}
    void GAFailChallengeRound(int /*challengeNumber*/) {}
    void GAEndEndlessRound(int /*score*/) {}
};

}  // namespace varnock::Mavo
