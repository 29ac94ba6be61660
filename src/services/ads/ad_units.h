#pragma once

#include <map>
#include <vector>

#include "platform/ads/ad_client.h"

namespace varnock::Mavo {

struct DPPolymer;

/// Every configured ad-unit id by kind and network, in the order of the flows. The lists only ever grow.
class AdUnitLists {
public:
    /// Appends the flows of the sections that are on.
    void Append(const DPPolymer& config);
    /// Null for a network without ids.
    const std::vector<AdUnitId>* Find(AdKind kind, AdNetworkKind network) const;

private:
    PerAdKind<std::map<AdNetworkKind, std::vector<AdUnitId>>> lists_;
};

/// One network's ad settings: which of its ids is the current one for each kind of ad.
class BaseClentAdSetting {
public:
    /// The lists must outlive it.
    BaseClentAdSetting(AdNetworkKind network, const AdUnitLists& lists) : AdNetwork(network), lists_(lists) {}

    const AdNetworkKind AdNetwork;

    /// Null until the network has ids of that kind.
    const std::vector<AdUnitId>* IdList(AdKind kind);
    /// The current id, or the fallback while there is no list.
    AdUnitId DefaultAdId(AdKind kind);
    void SetFallbackAdId(AdKind kind, AdUnitId id) { kinds_[kind].fallback = std::move(id); }

    // These answer whether the index moved.
    bool SetNextIdx(AdKind kind);
    bool SetDefultIdx(AdKind kind);

    /// Forgets the fetched lists.
    void ResetValue();
    /// The type is an `AdKind`'s number. Only fetched lists are searched.
    bool CheckCotains(int type, const std::string& id) const;
    /// The first type that has the id, or -1.
    int CheckCotainsType(const std::string& id) const;

private:
    struct Rotation {
        const std::vector<AdUnitId>* list = nullptr;
        std::size_t index = 0;
        bool isFirstRead = true;
        AdUnitId fallback;
    };

    const AdUnitLists& lists_;
    PerAdKind<Rotation> kinds_;
};

/// The client of a network that takes its ids from ad settings.
class ConfiguredAdClient : public platform::AdClient {
public:
    ConfiguredAdClient(AdNetworkKind network, const AdUnitLists& lists) : settings(network, lists) {}

    BaseClentAdSetting settings;

    std::optional<std::string> CurrentUnit(AdKind kind) override { return settings.DefaultAdId(kind).Id(); }
};

/// Moves on to the next id when a load fails and back to the first when an ad is closed, and reloads. After
/// four failures in a row it mostly just counts.
class AdMobClient : public ConfiguredAdClient {
public:
    static constexpr int allowToAllNoFillTimes = 4;
    static constexpr int allowAllNoFillThanEnterOnceCount = 6;

    explicit AdMobClient(const AdUnitLists& lists) : ConfiguredAdClient(AdNetworkKind::AdMob, lists) {}

    /// `isSetDefult` is true for a closed ad and false for a failed load.
    void SetNextLoad(AdKind kind, bool isSetDefult);

private:
    void OnLoaded(AdKind kind) override;
    void OnFailedToLoad(AdKind kind) override { SetNextLoad(kind, false); }
    void OnClosed(AdKind kind) override { SetNextLoad(kind, true); }

    PerAdKind<int> noFillTimes_;
};

}  // namespace varnock::Mavo
