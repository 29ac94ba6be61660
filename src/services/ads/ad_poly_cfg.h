#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/singleton.h"
#include "services/ads/ad_config.h"

namespace varnock::Mavo {

/// Owns the ad configuration: from the maker's server, else the last good reply, else the built-in one.
/// Without a server it is always the built-in one.
class AdPolyCfg : public Singleton<AdPolyCfg> {
public:
    static constexpr char adPolyCfgFileName[] = "AdPolyCfg";
    static constexpr char polycfgPath[] = "config/ad_config.json";

    /// `onFinish` runs when the load has ended, however it did. While a held configuration is still fresh
    /// there is no load, and no call.
    void LoadDpPoly(std::function<void()> onFinish = {});
    /// Null while none is held, which also starts a load unless one is under way.
    const DPPolymer* GetDPPolymer();
    /// Takes the cache file or the built-in configuration, at most once in a run.
    void LoadForLoc();

    /// When only the default network's ads are loaded, drops the flows of all networks but the first.
    static DPPolymer RemoveOtherAdPlatform(DPPolymer target);

private:
    bool Accept(const std::string& reply);

    std::optional<DPPolymer> dPPolymer_;
    bool isHadLoad_ = false;
    int requestsInFlight_ = 0;
};

}  // namespace varnock::Mavo
