/*
 * Loads the ad configuration, keeps it in memory and hands it out. LoadDpPoly asks the server and
 * Accept takes a usable reply; otherwise LoadForLoc fills in from local files, but only while
 * nothing is held. GetDPPolymer is the way in for readers and starts a load by itself when there
 * is nothing to give. Whatever the source, the configuration goes through RemoveOtherAdPlatform
 * before it is held.
 */
#include "services/ads/ad_poly_cfg.h"

#include "engine/core/content.h"
#include "framework/pref_keys.h"
#include "platform/codecs/json.h"
#include "platform/storage/files.h"
#include "services/ads/ad_displayer.h"
#include "services/app_info.h"
#include "services/net/maker_server.h"
#include "services/net/web_request.h"
#include "services/storage/json_file_manager.h"
#include "services/storage/local_data.h"
#include "services/time_span_manager.h"

namespace varnock::Mavo {
namespace {

constexpr const char* COOLDOWN = Const::PrefKeys::TimeSpanRecordKeys::OwnAdPolyCfgFrequencyTime;

std::optional<DPPolymer> ReadCache() {
    std::optional<std::string> text = JsonFileManager::LoadJson(AdPolyCfg::adPolyCfgFileName);
    if (!text) return std::nullopt;
    std::optional<DPPolymer> config = JsonFileManager::FromJson<DPPolymer>(std::move(*text), true);
    if (!config) Log::Error("cfg loc json load error :the cached ad configuration is not used");
    return config;
}

std::optional<DPPolymer> ReadBuiltIn() {
    return JsonFileManager::FromJson<DPPolymer>(
        platform::ReadFile(Content::Path(AdPolyCfg::polycfgPath)).value_or(""));
}

}  // namespace

void AdPolyCfg::LoadDpPoly(std::function<void()> onFinish) {
    // A held configuration is replaced only once the cooldown is over. Without one, the cooldown
    // is not looked at.
    if (dPPolymer_) {
        if (!TimeSpanManager::Instance().CheckTimeOverOrNull(COOLDOWN)) return;
        Log::Info("had load loc");
    }
    if (!MakerServer::IsSet()) {
        LoadForLoc();
        if (onFinish) onFinish();
        return;
    }

    const AppInfo& app = AppInfo::Instance();
    const std::string query = platform::EncodeForm(
        {{"appPackage", app.BUNDLE_ID}, {"versionCode", app.BundelVersionCode}, {"platform", app.Platform}});
    const auto finish = [this, onFinish = std::move(onFinish)](const platform::HttpRequest& request) {
        --requestsInFlight_;
        // A failed request is passed on as an empty reply, so it takes the same path as an
        // unreadable one. If a configuration is already held, LoadForLoc leaves it in place.
        if (!Accept(request.Succeeded() ? request.Body() : "")) LoadForLoc();
        if (onFinish) onFinish();
    };
    // Raised before the request goes out, so that the callback's decrement always has its match.
    ++requestsInFlight_;
    C_WebRequest::Instance().Get(MakerServer::Url(MakerServer::AD_CONFIG) + "?" + query, finish);
}

bool AdPolyCfg::Accept(const std::string& reply) {
    if (reply.empty()) {
        Log::Error("adPolyCfg ' text is null");
        return false;
    }
    const std::optional<DPPolymer> config = JsonFileManager::FromJson<DPPolymer>(reply, true);
    if (!config) {
        Log::Error("adPolyCfg is FromJson (net) get null or error");
        return false;
    }
    // Only a server reply sets this switch; the cached and built-in configurations leave it alone.
    AdDisplayer::adState = config->enable;
    dPPolymer_ = RemoveOtherAdPlatform(*config);
    // The reply is saved only after it has parsed, so a bad one cannot replace the last good one.
    // It is saved untrimmed, and LoadForLoc trims it again after reading.
    JsonFileManager::SaveJson(adPolyCfgFileName, reply);
    Helper::LocalData::SaveData(Const::PrefKeys::AdPlatformDefultSet, config->defultInitAdPlatform);
    Helper::LocalData::SaveData(Const::PrefKeys::AutoAdLoadingMode, config->autoAdLoadingMode);
    if (config->refreshFrequencySecond != 0) {
        TimeSpanManager::Instance().AddRecordTime(COOLDOWN, 0, 0, config->refreshFrequencySecond);
    }
    return true;
}

void AdPolyCfg::LoadForLoc() {
    // The flag is set even when a configuration is already held, so that call uses up the single
    // local load too.
    if (std::exchange(isHadLoad_, true) || dPPolymer_) return;
    std::optional<DPPolymer> config = MakerServer::IsSet() ? ReadCache() : std::nullopt;
    if (!config) config = ReadBuiltIn();
    if (config) dPPolymer_ = RemoveOtherAdPlatform(*config);
}

const DPPolymer* AdPolyCfg::GetDPPolymer() {
    // Screens poll for videos, and a server that hangs must not cost a connection for each time they ask.
    if (!dPPolymer_ && requestsInFlight_ == 0) {
        // Without a server this fills the configuration before it returns, so the same call can
        // already answer with it. With one, the first callers usually get null.
        LoadDpPoly();
        if (!dPPolymer_) Log::Error("ad poly cfg is wait to load");
    }
    // Points into the held configuration, which a later reply overwrites, so use it at once and do
    // not keep it.
    return dPPolymer_ ? &*dPPolymer_ : nullptr;
}

DPPolymer AdPolyCfg::RemoveOtherAdPlatform(DPPolymer target) {
    if (target.autoAdLoadingMode != AdLoadingMode::LoadDefaultAds) return target;
    const auto hasFlows = [](const auto& section) { return section && !section->flow.empty(); };
    // The interstitial section decides if it has flows, else the rewarded one. If its first flow
    // is AdMob's, only AdMob's flows stay in all three sections, and a banner section without any
    // ends up empty.
    const auto& leading = hasFlows(target.interConfig) ? target.interConfig : target.rebornConfig;
    // A copy, not a reference into the flows, because the trimming below changes those lists.
    const AdNetworkKind kept = hasFlows(leading) ? leading->flow.front().adNet : AdNetworkKind::None;
    if (kept == AdNetworkKind::None) return target;

    const auto trim = [kept](auto& section) {
        if (section) std::erase_if(section->flow, [kept](const Flow& flow) { return flow.adNet != kept; });
    };
    trim(target.bannerConfig);
    trim(target.interConfig);
    trim(target.rebornConfig);
    return target;
}

}  // namespace varnock::Mavo
