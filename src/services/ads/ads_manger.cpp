/*
 * Keeps the older facade's interstitial flag and its optional logging; asking for an interstitial
 * only clears the flag, for players with ads outside debug mode.
 */
#include "services/ads/ads_manger.h"

#include "engine/core/log.h"
#include "framework/constants.h"
#include "progress/record/game_data.h"

namespace varnock {

void AdsManger::TryShowInterstitial(int /*res_round*/) {
    if (GameData::GetInstance().HaveAds() && !Constants::DEBUG_MODE) wasInterstitialThisGameplay = false;
}

void AdsManger::Log(std::string_view message) const {
    // Before `::` the compiler ignores functions, so this names the logger and not this method.
    if (logEnabled) Log::Info("{}", message);
}

}  // namespace varnock
