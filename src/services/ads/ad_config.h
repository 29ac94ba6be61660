#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/codecs/json_fwd.h"

// The ad configuration as the maker's server writes it. Reading one checks it whole: a member of the wrong
// type, an unknown network or mode and a negative weight all throw.
namespace varnock::Mavo {

/// One ad source.
struct Flow {
    /// The ad-unit id.
    std::string key;
    AdNetworkKind adNet = AdNetworkKind::None;
    int weight = 0;
};

/// From `key` login days on, `value` applies.
struct Frequency {
    int key = 0;
    int value = 0;
};

struct AdConfig {
    bool enable = false;
    std::vector<Flow> flow;

    /// The first flow of each network.
    std::vector<Flow> PlatformFirstPlc() const;
};

struct AdInterConfig : AdConfig {
    std::vector<Frequency> frequency;
};

struct DPPolymer {
    std::string version;
    std::string versionDesc;
    bool enable = false;
    AdNetworkKind defultInitAdPlatform = AdNetworkKind::None;
    AdLoadingMode autoAdLoadingMode = AdLoadingMode::None;
    int oldUserIdentTime = 0;
    int refreshFrequencySecond = 0;
    std::optional<AdConfig> bannerConfig;
    std::optional<AdInterConfig> interConfig;
    /// For every rewarded video.
    std::optional<AdInterConfig> rebornConfig;
    std::optional<AdConfig> skinConfig;

    /// Null when the section is absent.
    const AdConfig* Section(AdKind kind) const;
};

void from_json(const Json& json, DPPolymer& config);

namespace AdUtilites {

/// A random index, as likely as its flow's share of the weights; 0 when there is no weight at all.
int GetIdxByWeigthForList(std::span<const Flow> flows);

}  // namespace AdUtilites
}  // namespace varnock::Mavo

namespace varnock::Extensions_Array {

/// The value of the last row that applies on that login day, or 0.
int GetFrequency(std::span<const Mavo::Frequency> frequency, int totalDay);

}  // namespace varnock::Extensions_Array
