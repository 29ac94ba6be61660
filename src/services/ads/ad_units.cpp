/*
 * Keeps the ad-unit ids of each network and decides which one is current. AdUnitLists gathers them
 * from configurations, BaseClentAdSetting holds a place in the list for each kind of ad, and
 * AdMobClient moves that place as loads fail and ads close. The settings point into the shared
 * lists, so ids appended later show up without fetching again.
 */
#include "services/ads/ad_units.h"

#include <algorithm>

#include "engine/core/display.h"
#include "platform/ads/ad_kit.h"
#include "play/camera/camera_fit.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_displayer.h"

namespace varnock::Mavo {

void AdUnitLists::Append(const DPPolymer& config) {
    for (const AdKind kind : AD_KINDS) {
        const AdConfig* section = config.Section(kind);
        if (!section || !section->enable) continue;
        // Appending twice adds the ids twice. A map keeps its elements in place, so pointers given
        // out by Find stay valid as networks are added.
        for (const Flow& flow : section->flow) lists_[kind][flow.adNet].push_back({flow.key, flow.key});
    }
}

const std::vector<AdUnitId>* AdUnitLists::Find(AdKind kind, AdNetworkKind network) const {
    const auto found = lists_[kind].find(network);
    return found != lists_[kind].end() ? &found->second : nullptr;
}

const std::vector<AdUnitId>* BaseClentAdSetting::IdList(AdKind kind) {
    Rotation& rotation = kinds_[kind];
    // A missing list is looked up again at each call, so ids that arrive late are found. A new
    // fetch starts again at the first id.
    if (!rotation.list) {
        rotation.list = lists_.Find(kind, AdNetwork);
        rotation.index = 0;
    }
    return rotation.list;
}

AdUnitId BaseClentAdSetting::DefaultAdId(AdKind kind) {
    Rotation& rotation = kinds_[kind];
    if (!IdList(kind)) return rotation.fallback;
    // The first read starts at the first id, even if failed loads have already moved the index.
    // Reads that end in the fallback do not use up this flag.
    if (std::exchange(rotation.isFirstRead, false)) SetDefultIdx(kind);
    return rotation.list->at(rotation.index);
}

bool BaseClentAdSetting::SetNextIdx(AdKind kind) {
    const std::vector<AdUnitId>* list = IdList(kind);
    if (!list || list->size() < 2) return false;
    // Three ids go 0, 1, 2 and back to 0. A single id has nowhere to go, hence the size check
    // above.
    kinds_[kind].index = (kinds_[kind].index + 1) % list->size();
    return true;
}

bool BaseClentAdSetting::SetDefultIdx(AdKind kind) {
    return std::exchange(kinds_[kind].index, 0) != 0;
}

void BaseClentAdSetting::ResetValue() {
    for (const AdKind kind : AD_KINDS) kinds_[kind].list = nullptr;
}

bool BaseClentAdSetting::CheckCotains(int type, const std::string& id) const {
    if (type < 0 || type >= std::ssize(AD_KINDS)) return false;
    // Reads the stored pointer and not IdList, so asking never fetches a list.
    const std::vector<AdUnitId>* list = kinds_[AD_KINDS[type]].list;
    return list && std::ranges::count(*list, id, &AdUnitId::Id) > 0;
}

int BaseClentAdSetting::CheckCotainsType(const std::string& id) const {
    for (int type = 0; type < std::ssize(AD_KINDS); ++type) {
        if (CheckCotains(type, id)) return type;
    }
    return -1;
}

void AdMobClient::SetNextLoad(AdKind kind, bool isSetDefult) {
    int& failures = noFillTimes_[kind];
    // Failures 1 to 4 each move on and reload. The 5th and 6th only count, to 5 and 6. The 7th
    // sets the count back to 4, tries again and leaves it at 5, so from then on every second
    // failure in a row reloads.
    if (failures >= allowAllNoFillThanEnterOnceCount) {
        failures = allowToAllNoFillTimes;
    } else if (failures >= allowToAllNoFillTimes) {
        ++failures;
        return;
    }
    failures = isSetDefult ? 0 : failures + 1;
    // What is loaded is dropped only if the current id really changed.
    if (isSetDefult ? settings.SetDefultIdx(kind) : settings.SetNextIdx(kind)) Forget(kind);

    if (kind != AdKind::Banner) {
        // Banners are not loaded here but shown again, and only while the displayer allows it.
        Load(kind);
    } else if (const Ref<AdDisplayer> displayer = AdDisplayer::Instance();
               displayer && displayer->BannerCanShow()) {
        ShowBanner(BannerPosition());
    }
}

void AdMobClient::OnLoaded(AdKind kind) {
    if (kind == AdKind::Banner)
        CameraSize2D::SetBannerAreaHigh(platform::AdKit::BANNER_HEIGHT * Display::PixelsPerPictureUnit());
}

}  // namespace varnock::Mavo
