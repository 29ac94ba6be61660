/*
 * Loads the apps to promote from the server, falls back to the stored reply and filters the list
 * for this device. A usable reply is parsed, stored and used to clear out old images. Success and
 * failure then share one last step, which reads the stored list if none is held, filters it and
 * calls back. The answer "[]" ends promotion for the run, as loading and `GetOwnAdCfg` both stop
 * at its flag.
 */
#include "services/promotion/own_ad_net_cfg.h"

#include <set>

#include "platform/codecs/json.h"
#include "platform/device.h"
#include "services/app_info.h"
#include "services/net/file_tool.h"
#include "services/net/maker_server.h"
#include "services/net/server_text.h"
#include "services/net/web_request.h"
#include "services/promotion/best_gif_cache.h"
#include "services/promotion/gif_play.h"
#include "services/storage/json_file_manager.h"
#include "services/utilities.h"

namespace varnock::Mavo {

void from_json(const Json& json, OwnAdCfg& entry) {
    using platform::ReadJsonMember;
    entry.appName = ReadShownText(json, "appName");
    ReadJsonMember(json, "iconURL", entry.iconURL);
    entry.title = ReadShownText(json, "title");
    ReadJsonMember(json, "showMore", entry.showMore);
    ReadJsonMember(json, "moreText", entry.moreText);
    ReadJsonMember(json, "packageName", entry.packageName);
    ReadJsonMember(json, "link", entry.link);
    ReadJsonMember(json, "bannerLink", entry.bannerLink);
    ReadJsonMember(json, "interLink", entry.interLink);
    ReadJsonMember(json, "gifLink", entry.gifLink);
    ReadJsonMember(json, "videoLink", entry.videoLink);
}

void OwnAdNetCfg::LoadAdCfg(std::function<void()> onFinish) {
    if (isNetDataSetNull_ || !MakerServer::IsSet()) return;
    if (ownAdCfg_) {
        // With 5 addresses cached for 6 entries the server is asked again; with 6 the callback
        // runs at once.
        GIFPlay::IsHadLoadComplete = BestGifCache::Instance().GetCacheCount() >= std::ssize(*ownAdCfg_);
        if (GIFPlay::IsHadLoadComplete) return onFinish ? onFinish() : void();
    }

    const auto settle = [this, onFinish = std::move(onFinish)] {
        // A failed request or unusable reply leaves a list that is already held in place, so the
        // stored one is read only when there is none.
        if (!ownAdCfg_) LoadForLoc();
        RemoveSeflCfg();
        if (onFinish) onFinish();
    };
    const auto onReply = [this, settle](const std::string& reply) {
        isNetDataSetNull_ |= reply == "[]";
        if (isNetDataSetNull_) return;
        Accept(reply);
        settle();
    };
    const AppInfo& app = AppInfo::Instance();
    C_WebRequest::Instance().PostJson(
        MakerServer::Url(MakerServer::APP_LIST),
        {{"package", app.BUNDLE_ID}, {"version_code", app.BundelVersionCode}, {"type", "1"}}, onReply,
        settle);
}

void OwnAdNetCfg::Accept(const std::string& reply) {
    if (reply.empty()) return Log::Error("ownAdCfg ' text is null");
    std::optional<List> list = JsonFileManager::FromJson<List>(reply);
    if (!list || list->empty()) return Log::Error("OwnAdCfg is FromJson (net) get null or error");
    ownAdCfg_ = std::move(list);
    // The reply is stored as it came, before `RemoveSeflCfg` filters the list. An app that is
    // installed now can therefore return from the stored list in a later run, once it has been
    // uninstalled.
    JsonFileManager::SaveJson(ownAdCfgFileName, reply);
    DeleteOldGifFiles();
}

void OwnAdNetCfg::LoadForLoc() {
    // The stored list is tried once per run, whether or not it could be read.
    if (std::exchange(isHadLoadLoc_, true)) return;
    ownAdCfg_ = JsonFileManager::GetObjectListForJsonName<List>(ownAdCfgFileName);
}

void OwnAdNetCfg::DeleteOldGifFiles() const {
    std::set<std::string> named;
    for (const OwnAdCfg& entry : *ownAdCfg_) {
        if (!entry.gifLink.empty()) named.insert(FileTool::ImageFileNameOf(entry.gifLink));
    }
    // Without this return, a list that names no images would make each stored image look outdated
    // and delete it.
    if (named.empty()) return;

    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(platform::Device::DataFolder(), ignored)) {
        const std::string name = file.path().filename();
        if (name.ends_with(FileTool::IMAGE_EXTENSION) && !named.contains(name) &&
            !file.is_directory(ignored)) {
            std::filesystem::remove(file, ignored);
        }
    }
}

void OwnAdNetCfg::RemoveSeflCfg() {
    if (!ownAdCfg_) return;
    List kept;
    for (OwnAdCfg& entry : *ownAdCfg_) {
        // Only entries that pass the filter count towards the limit: of 20 entries with 3 filtered
        // out, the first 16 of the other 17 stay.
        if (kept.size() == MAX_ENTRIES) break;
        if (entry.packageName == AppInfo::Instance().BUNDLE_ID ||
            Utilities::IsInstallApp(entry.packageName, ""))
            continue;
        kept.push_back(std::move(entry));
    }
    ownAdCfg_ = std::move(kept);
}

const OwnAdNetCfg::List* OwnAdNetCfg::GetOwnAdCfg() {
    if (isNetDataSetNull_ || !MakerServer::IsSet()) return nullptr;
    // The pointer leads to the member itself, whose entries a later load replaces. A caller that
    // needs them for longer has to copy them, as `OwnAdShow::TakeList` does.
    if (ownAdCfg_) return &*ownAdCfg_;
    LoadAdCfg();
    Log::Error("own adcfg is wait to load");
    return nullptr;
}

}  // namespace varnock::Mavo
