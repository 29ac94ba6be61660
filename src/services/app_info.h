#pragma once

#include <string>

namespace varnock::Mavo {

/// The app's identity and links.
struct AppInfo {
    /// The values of the settings, with the ids appended to their links. Until the device is open: the
    /// placeholders.
    static const AppInfo& Instance();
    /// Whether `Instance` gives the configured values.
    static bool IsPresent();

    std::string APP_NAME = "[YOUR_APP_NAME]";
    std::string APPSTORE_ID = "[YOUR_APPSTORE_ID]";
    std::string BUNDLE_ID = "[YOUR_BUNDLE_ID]";
    std::string APPSTORE_LINK;
    std::string PLAYSTORE_LINK;
    /// Leads to another app's page once that app's package id is appended.
    std::string PLAYSTORE_MORE_GAME_LINK;
    std::string APPSTORE_SHARE_LINK;
    std::string PLAYSTORE_SHARE_LINK;
    std::string APPSTORE_HOMEPAGE = "[YOUR_APPSTORE_PUBLISHER_LINK]";
    std::string PLAYSTORE_HOMEPAGE = "[YOUR_GOOGLEPLAY_PUBLISHER_NAME]";
    std::string FACEBOOK_ID = "[YOUR_FACEBOOK_PAGE_ID]";
    std::string TWITTER_NAME = "[YOUR_TWITTER_PAGE_NAME]";
    std::string SUPPORT_EMAIL = "[YOUR_SUPPORT_EMAIL]";
    std::string FACEBOOK_LINK;
    std::string TWITTER_LINK;
    std::string CrashReportID;
    std::string AnalyticsID;
    std::string BundelVersionCode = "1";
    std::string VersionStr = "v0.1";
    /// The word for this platform in requests to the server.
    std::string Platform = "android";
};

}  // namespace varnock::Mavo
