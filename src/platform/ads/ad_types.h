#pragma once

#include <array>
#include <string>

namespace varnock {

/// The names are those of the ad configuration, and the numbers are stored.
enum class AdNetworkKind {
    None,
    AdColony,
    AdMob,
    AudienceNetwork,
    Chartboost,
    Heyzap,
    IronSource,
    MoPub,
    TapJoy,
    EngineAds,
    AppLovin,
    Vungle,
};

enum class AdLoadingMode { None, LoadDefaultAds, LoadAllDefinedPlacements };

enum class AdPlacement { Default, Skin, Reborn };

enum class BannerAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

enum class AdKind { Banner, Interstitial, Rewarded };

inline constexpr std::array AD_KINDS{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};

template <class T>
class PerAdKind {
public:
    T& operator[](AdKind kind) { return values_[static_cast<std::size_t>(kind)]; }
    const T& operator[](AdKind kind) const { return values_[static_cast<std::size_t>(kind)]; }

private:
    std::array<T, AD_KINDS.size()> values_{};
};

struct AdUnitId {
    std::string iosId;
    std::string androidId;

    /// The one for the running platform.
    const std::string& Id() const;
};

}  // namespace varnock
