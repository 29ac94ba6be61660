#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "platform/ads/ad_types.h"

namespace varnock::platform {

/// One network's client in the local ad kit. A load takes a moment, and fails without a network or when the
/// unit's id contains "nofill".
class AdClient {
public:
    static constexpr float LOAD_SECONDS = 0.5f;

    Signal<AdKind> loaded;
    Signal<AdKind> failedToLoad;
    Signal<AdKind> closed;

    virtual ~AdClient() = default;

    /// The id that a new ad of that kind would be loaded with; nothing for a network that needs none. With an
    /// empty id nothing is loaded.
    virtual std::optional<std::string> CurrentUnit(AdKind) { return std::nullopt; }

    /// Does nothing while that kind is loading or ready.
    void Load(AdKind kind);
    bool IsLoading(AdKind kind) const { return ads_[kind] && ads_[kind]->state == State::Loading; }
    bool IsReady(AdKind kind) const { return ads_[kind] && ads_[kind]->state == State::Ready; }
    /// The id of the ad it holds; empty without one.
    std::string HeldUnit(AdKind kind) const { return ads_[kind] ? ads_[kind]->unit : ""; }

    /// The banner appears once it has loaded.
    void ShowBanner(BannerAdPosition position);
    void HideBanner() { bannerWanted_ = false; }
    bool IsBannerVisible() const { return bannerWanted_ && IsReady(AdKind::Banner); }
    /// Where the banner was last asked for.
    BannerAdPosition BannerPosition() const { return bannerPosition_; }

    /// The player has come back from an ad, which uses it up unless it is a banner.
    void Close(AdKind kind);
    void Update(float realDt);

protected:
    /// Drops the ad object, so that the next load takes the current id.
    void Forget(AdKind kind) { ads_[kind].reset(); }

    // Each follows its signal.
    virtual void OnLoaded(AdKind) {}
    virtual void OnFailedToLoad(AdKind) {}
    virtual void OnClosed(AdKind) {}

private:
    enum class State { Failed, Loading, Ready };
    /// Keeps its id through failed loads.
    struct Ad {
        std::string unit;
        State state = State::Failed;
        float secondsLeft = 0;
    };

    PerAdKind<std::optional<Ad>> ads_;
    BannerAdPosition bannerPosition_ = BannerAdPosition::Bottom;
    bool bannerWanted_ = false;
};

}  // namespace varnock::platform
