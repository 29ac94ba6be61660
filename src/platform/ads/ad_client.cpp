/*
 * Keeps an entry per ad kind and lets a countdown in Update decide its outcome. Load starts that
 * countdown, and listeners hear of the result through the signals and the On methods.
 */
#include "platform/ads/ad_client.h"

#include "platform/device.h"
#include "platform/net/http.h"

namespace varnock {

const std::string& AdUnitId::Id() const {
    return platform::Device::Platform() == platform::PlatformKind::IPhone ? iosId : androidId;
}

namespace platform {

void AdClient::Load(AdKind kind) {
    std::optional<Ad>& ad = ads_[kind];
    if (!ad) {
        const std::optional<std::string> unit = CurrentUnit(kind);
        if (unit && unit->empty()) return;
        ad = Ad{unit.value_or("")};
    }
    // Just a failed entry starts loading, so repeated calls neither restart a countdown nor
    // discard a ready ad.
    if (ad->state != State::Failed) return;
    ad->state = State::Loading;
    ad->secondsLeft = LOAD_SECONDS;
}

void AdClient::ShowBanner(BannerAdPosition position) {
    bannerPosition_ = position;
    bannerWanted_ = true;
    Load(AdKind::Banner);
}

void AdClient::Close(AdKind kind) {
    // A banner keeps its entry when closed; the other kinds are forgotten before listeners are
    // told.
    if (kind != AdKind::Banner) Forget(kind);
    closed(kind);
    OnClosed(kind);
}

void AdClient::Update(float realDt) {
    for (const AdKind kind : AD_KINDS) {
        if (!IsLoading(kind)) continue;
        Ad& ad = *ads_[kind];
        ad.secondsLeft -= realDt;
        if (ad.secondsLeft > 0) continue;

        if (IsNetworkReachable() && ad.unit.find("nofill") == std::string::npos) {
            ad.state = State::Ready;
            loaded(kind);
            OnLoaded(kind);
        } else {
            // The state is set before the signal, so a listener that calls Load again at once gets
            // a new attempt.
            ad.state = State::Failed;
            failedToLoad(kind);
            OnFailedToLoad(kind);
        }
    }
}

}  // namespace platform
}  // namespace varnock
