/*
 * Simulates ads on timers: `Update` first counts down the full-screen ad, then advances the
 * clients, then loads missing ads once the loading countdown has run out. Clients are created on
 * first use and kept by network, so `Client` never hands out a null. The ad on screen lives in
 * `showing_`, and while that is set no other ad counts as ready. `CloseFullScreenAd` clears it
 * both when the time is up and when the ad is closed early.
 */
#include "platform/ads/ad_kit.h"

#include <utility>

namespace varnock::platform {
namespace {

constexpr AdNetworkKind OWN_DEFAULT_NETWORK = AdNetworkKind::AdMob;

}  // namespace

void AdKit::SetClient(AdNetworkKind network, std::unique_ptr<AdClient> client) {
    clients_[network] = std::move(client);
}

AdClient& AdKit::Client(AdNetworkKind network) {
    std::unique_ptr<AdClient>& client = clients_[network];
    if (!client) client = std::make_unique<AdClient>();
    return *client;
}

AdNetworkKind AdKit::DefaultNetwork(AdKind kind) {
    // Once a stored network has been taken up, the flag keeps later calls from asking again, so
    // defaults set afterwards survive.
    if (const auto stored = hasStoredDefault_ ? AdNetworkKind::None : storedDefaultNetwork();
        stored != AdNetworkKind::None) {
        hasStoredDefault_ = true;
        for (const AdKind each : AD_KINDS) defaults_[each] = stored;
    }
    return defaults_[kind] != AdNetworkKind::None ? defaults_[kind] : OWN_DEFAULT_NETWORK;
}

void AdKit::SetDefaultNetwork(AdKind kind, AdNetworkKind network) {
    // Takes up a stored default first, which would otherwise replace this one later.
    DefaultNetwork(kind);
    defaults_[kind] = network;
}

void AdKit::SetLoadingMode(AdLoadingMode mode) {
    mode_ = mode;
    untilAutoLoad_ = 0;
}

bool AdKit::ShowBanner(AdNetworkKind network, BannerAdPosition position) {
    // A banner held back by `adsOff` or `mayShowBanner` still answers true; false is kept for
    // None.
    if (network != AdNetworkKind::None && !adsOff && mayShowBanner()) Client(network).ShowBanner(position);
    return network != AdNetworkKind::None;
}

std::optional<AdKit::BannerShowing> AdKit::Banner() const {
    for (const auto& [network, client] : clients_) {
        if (client->IsBannerVisible()) return BannerShowing{network, client->BannerPosition()};
    }
    return std::nullopt;
}

bool AdKit::Show(AdKind kind, AdNetworkKind network) {
    if (!IsReady(kind, network)) return false;
    showing_ = Showing{kind, network, Client(network).HeldUnit(kind), SHOW_SECONDS};
    fullScreenChanged(true);
    return true;
}

void AdKit::CloseFullScreenAd() {
    if (!showing_) return;
    // Cleared before any handler runs, so a handler that closes again returns at once instead of
    // raising the signals twice.
    const Showing ad = *std::exchange(showing_, std::nullopt);
    fullScreenChanged(false);
    // Before the outcome, whose handler may ask for another ad and must not get this one again.
    Client(ad.network).Close(ad.kind);
    // Makes `Update` load a replacement at its next check rather than after up to ten seconds.
    untilAutoLoad_ = 0;
    if (ad.kind != AdKind::Rewarded) return;
    (ad.secondsLeft <= 0 ? rewardedCompleted : rewardedSkipped)(ad.network, AdPlacement::Default);
}

void AdKit::Update(float realDt) {
    if (showing_) {
        showing_->secondsLeft -= realDt;
        if (showing_->secondsLeft <= 0) CloseFullScreenAd();
    }
    for (const auto& [network, client] : clients_) client->Update(realDt);
    untilAutoLoad_ -= realDt;
    if (untilAutoLoad_ <= 0) LoadAutomatically();
}

void AdKit::LoadAutomatically() {
    untilAutoLoad_ = AUTO_LOAD_SECONDS;
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        if (mode_ == AdLoadingMode::LoadDefaultAds) Client(DefaultNetwork(kind)).Load(kind);
        if (mode_ != AdLoadingMode::LoadAllDefinedPlacements) continue;
        // Starts at 1 to pass over None, and relies on Vungle staying the last enumerator.
        for (int network = 1; network <= static_cast<int>(AdNetworkKind::Vungle); ++network) {
            Client(static_cast<AdNetworkKind>(network)).Load(kind);
        }
    }
}

}  // namespace varnock::platform
