/*
 * Turns the ad configuration from JSON into structs and answers questions about them: the section
 * for an ad kind, a weighted choice of flow, the value for a login day. The DPPolymer reader pulls
 * in the nested sections, whose own `from_json` overloads do the work. An exception in any of them
 * ends the whole read.
 */
#include "services/ads/ad_config.h"

#include <fmt/format.h>

#include "engine/core/names.h"
#include "engine/core/random.h"
#include "platform/codecs/json.h"

namespace varnock::Mavo {

using platform::ReadJsonMember;

namespace {

template <class Enum>
Enum ReadName(const Json& json, const char* member) {
    std::string name;
    ReadJsonMember(json, member, name);
    const std::optional<Enum> value = ParseEnum<Enum>(name);
    if (!value) throw std::invalid_argument(fmt::format("{} is '{}', which is no known name", member, name));
    return *value;
}

template <class Section>
void ReadSection(const Json& json, const char* member, std::optional<Section>& section) {
    // Absent and null both leave the optional untouched, so a missing section stays distinct from
    // a disabled one.
    if (json.contains(member) && !json[member].is_null()) section = json[member].template get<Section>();
}

}  // namespace

void from_json(const Json& json, Flow& flow) {
    ReadJsonMember(json, "key", flow.key);
    flow.adNet = ReadName<AdNetworkKind>(json, "platform");
    ReadJsonMember(json, "weight", flow.weight);
    // A negative weight would distort the draw in GetIdxByWeigthForList, which adds the weights up
    // and then subtracts them one by one.
    if (flow.weight < 0) throw std::invalid_argument("a flow's weight is negative");
}

void from_json(const Json& json, Frequency& row) {
    ReadJsonMember(json, "key", row.key);
    ReadJsonMember(json, "value", row.value);
}

void from_json(const Json& json, AdConfig& section) {
    ReadJsonMember(json, "enable", section.enable);
    ReadJsonMember(json, "flow", section.flow);
}

void from_json(const Json& json, AdInterConfig& section) {
    // The cast selects the overload for the base; without it this function would call itself
    // forever.
    from_json(json, static_cast<AdConfig&>(section));
    ReadJsonMember(json, "frequency", section.frequency);
}

void from_json(const Json& json, DPPolymer& config) {
    ReadJsonMember(json, "version", config.version);
    ReadJsonMember(json, "versionDesc", config.versionDesc);
    ReadJsonMember(json, "enable", config.enable);
    config.defultInitAdPlatform = ReadName<AdNetworkKind>(json, "defultInitAdPlatform");
    config.autoAdLoadingMode = ReadName<AdLoadingMode>(json, "autoAdLoadingMode");
    ReadJsonMember(json, "oldUserIdentTime", config.oldUserIdentTime);
    ReadJsonMember(json, "refreshFrequencySecond", config.refreshFrequencySecond);
    ReadSection(json, "bannerConfig", config.bannerConfig);
    ReadSection(json, "interConfig", config.interConfig);
    ReadSection(json, "rebornConfig", config.rebornConfig);
    ReadSection(json, "skinConfig", config.skinConfig);
}

std::vector<Flow> AdConfig::PlatformFirstPlc() const {
    std::vector<Flow> firsts;
    for (const Flow& each : flow) {
        // Keeps the order of the list: flows for AdMob, Vungle and AdMob again yield the first and
        // the second.
        if (std::ranges::count(firsts, each.adNet, &Flow::adNet) == 0) firsts.push_back(each);
    }
    return firsts;
}

const AdConfig* DPPolymer::Section(AdKind kind) const {
    if (kind == AdKind::Banner) return bannerConfig ? &*bannerConfig : nullptr;
    // Every kind other than banner and interstitial gets the `rebornConfig` section.
    const std::optional<AdInterConfig>& section = kind == AdKind::Interstitial ? interConfig : rebornConfig;
    return section ? &*section : nullptr;
}

int AdUtilites::GetIdxByWeigthForList(std::span<const Flow> flows) {
    static RandomGenerator random;
    std::int64_t total = 0;
    for (const Flow& flow : flows) total += flow.weight;
    // Covers an empty list as well, so a caller must check for one before using the index.
    if (total < 1) return 0;

    // With weights 2, 0 and 3 the total is 5. A rest of 1 falls below zero at index 0; a rest of 2
    // passes index 0 and the weightless index 1 and stops at index 2. A flow without weight is
    // thus never drawn when others have some.
    auto rest = static_cast<std::int64_t>(random.Next() % total);
    int index = 0;
    while ((rest -= flows[index].weight) >= 0) ++index;
    return index;
}

}  // namespace varnock::Mavo

int varnock::Extensions_Array::GetFrequency(std::span<const Mavo::Frequency> frequency, int totalDay) {
    // Searching from the back makes the last matching row win, so rows should ascend by key. With
    // rows 1→3 and 5→2, day 4 gives 3, day 5 gives 2 and day 0 gives 0.
    const auto row = std::find_if(frequency.rbegin(), frequency.rend(),
                                  [=](const auto& each) { return each.key <= totalDay; });
    return row != frequency.rend() ? row->value : 0;
}
