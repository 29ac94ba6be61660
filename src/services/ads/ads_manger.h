#pragma once

#include <functional>
#include <string_view>

#include "engine/core/singleton.h"

namespace varnock {

/// An older ad facade. Its entry points are still called, but it shows no ads: `Mavo::AdDisplayer` does.
class AdsManger : public Singleton<AdsManger> {
public:
    bool logEnabled = false;
    bool wasInterstitialThisGameplay = false;

    bool CanShowRewardedVideoAds() const { return true; }
    /// Neither callback runs.
    void ShowRewardedVideo(const std::function<void()>& /*on_success*/,
                           const std::function<void()>& /*on_fail*/) {}
    bool WasInterstitialThisGameaplay() const { return wasInterstitialThisGameplay; }
    void TryShowInterstitial(int res_round);
    void Log(std::string_view message) const;

    void Init() {}
    void InitAdmob() {}
    void OnChartboostInit(bool /*is_initialized*/) {}
    void OnLoadRemoteSettings() { TryShowBanner(); }
    void OnEndGameplay() {}
    void CacheRewardedVideo() {}
    void CacheInterstitial() {}
    void TryShowBanner() {}
    void HideBanner() {}
};

}  // namespace varnock
