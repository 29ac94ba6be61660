/*
 * Reads the app's identity and links from the device's settings and joins the ids to their links.
 * Two sets of values can exist side by side, each built on the first call that needs it and then
 * kept: placeholders before the device opens, configured values afterwards. A reference taken
 * before the opening goes on showing placeholders, so ask Instance again.
 */
#include "services/app_info.h"

#include "platform/device.h"

namespace varnock::Mavo {
namespace {

std::string Setting(std::string_view key) {
    return platform::Device::Config().GetString(key);
}

// Fills in the links alone, without ids; the other members keep the defaults from their
// declarations.
AppInfo WithLinkPrefixes() {
    AppInfo info;
    info.APPSTORE_LINK = Setting("appstore_link");
    info.PLAYSTORE_LINK = info.PLAYSTORE_MORE_GAME_LINK = Setting("playstore_link");
    info.APPSTORE_SHARE_LINK = Setting("appstore_share_link");
    info.PLAYSTORE_SHARE_LINK = Setting("playstore_share_link");
    info.FACEBOOK_LINK = Setting("facebook_link");
    info.TWITTER_LINK = Setting("twitter_link");
    return info;
}

AppInfo Configured() {
    AppInfo info = WithLinkPrefixes();
    info.APP_NAME = Setting("app_name");
    info.APPSTORE_ID = Setting("appstore_id");
    info.BUNDLE_ID = Setting("bundle_id");
    info.APPSTORE_HOMEPAGE = Setting("appstore_homepage");
    info.PLAYSTORE_HOMEPAGE = Setting("playstore_homepage");
    info.FACEBOOK_ID = Setting("facebook_id");
    info.TWITTER_NAME = Setting("twitter_name");
    info.SUPPORT_EMAIL = Setting("support_email");
    info.CrashReportID = Setting("crash_report_id");
    info.AnalyticsID = Setting("analytics_id");
    info.BundelVersionCode = Setting("version_code");
    info.VersionStr = Setting("version_text");
    info.Platform = Setting("server_platform");

    // Must follow the reading of the ids. A prefix "x/" with the id "42" gives "x/42";
    // PLAYSTORE_MORE_GAME_LINK gets nothing appended and stays a bare prefix.
    info.APPSTORE_LINK += info.APPSTORE_ID;
    info.PLAYSTORE_LINK += info.BUNDLE_ID;
    info.APPSTORE_SHARE_LINK += info.APPSTORE_ID;
    info.PLAYSTORE_SHARE_LINK += info.BUNDLE_ID;
    info.FACEBOOK_LINK += info.FACEBOOK_ID;
    info.TWITTER_LINK += info.TWITTER_NAME;
    return info;
}

}  // namespace

const AppInfo& AppInfo::Instance() {
    if (!IsPresent()) {
        static const AppInfo placeholders = WithLinkPrefixes();
        return placeholders;
    }
    static const AppInfo configured = Configured();
    return configured;
}

bool AppInfo::IsPresent() {
    return platform::Device::IsOpen();
}

}  // namespace varnock::Mavo
