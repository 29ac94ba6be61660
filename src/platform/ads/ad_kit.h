#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/singleton.h"
#include "platform/ads/ad_client.h"

namespace varnock::platform {

/// Stands in for a phone's ad networks. It loads, fails, shows, completes and skips; what it shows is a
/// placeholder, which somebody else draws from `FullScreenAd` and `Banner`. Nothing leaves the machine.
class AdKit : public Singleton<AdKit> {
public:
    static constexpr float SHOW_SECONDS = 3;
    /// How often automatic loading makes up for ads that are missing.
    static constexpr float AUTO_LOAD_SECONDS = 10;
    /// In picture units. The banner's width adapts to the window.
    static constexpr float BANNER_HEIGHT = 90;

    struct Showing {
        AdKind kind;
        AdNetworkKind network;
        std::string unit;
        float secondsLeft;
    };
    struct BannerShowing {
        AdNetworkKind network;
        BannerAdPosition position;
    };

    /// Exactly one of the two follows each rewarded video.
    Signal<AdNetworkKind, AdPlacement> rewardedCompleted;
    Signal<AdNetworkKind, AdPlacement> rewardedSkipped;

    /// An interstitial or a video has come up, or has gone. Raised before the outcome.
    Signal<bool> fullScreenChanged;

    /// Asked before a banner is requested.
    std::function<bool()> mayShowBanner = [] { return true; };
    /// Asked at every need of a default network until it names one, which then serves all kinds.
    std::function<AdNetworkKind()> storedDefaultNetwork = [] { return AdNetworkKind::None; };
    /// The player has switched ads off.
    bool adsOff = false;

    /// A network that was given no client gets a plain one.
    void SetClient(AdNetworkKind network, std::unique_ptr<AdClient> client);
    AdClient& Client(AdNetworkKind network);

    AdNetworkKind DefaultNetwork(AdKind kind);
    void SetDefaultNetwork(AdKind kind, AdNetworkKind network);
    void SetLoadingMode(AdLoadingMode mode);

    /// Answers whether the network has a client that can take the request.
    bool ShowBanner(AdNetworkKind network, BannerAdPosition position);
    void HideBanner(AdNetworkKind network) { Client(network).HideBanner(); }
    std::optional<BannerShowing> Banner() const;

    /// For interstitials and rewarded videos. None is ready while one is on screen.
    bool IsReady(AdKind kind, AdNetworkKind network) { return !showing_ && Client(network).IsReady(kind); }
    /// Answers false unless it is ready. The ad ends by itself when its time is up.
    bool Show(AdKind kind, AdNetworkKind network);
    const std::optional<Showing>& FullScreenAd() const { return showing_; }
    /// The ad's close button. A video that is closed before its end counts as skipped.
    void CloseFullScreenAd();

    void Update(float realDt);

private:
    void LoadAutomatically();

    std::map<AdNetworkKind, std::unique_ptr<AdClient>> clients_;
    PerAdKind<AdNetworkKind> defaults_;
    bool hasStoredDefault_ = false;
    AdLoadingMode mode_ = AdLoadingMode::None;
    float untilAutoLoad_ = 0;
    std::optional<Showing> showing_;
};

}  // namespace varnock::platform
