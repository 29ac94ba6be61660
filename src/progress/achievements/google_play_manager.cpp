/*
 * Wraps the online-games service in functions that first check for a signed-in player. Most calls
 * go through RequireSignIn, which logs and gives up when nobody is signed in; signing in and out
 * reach the service directly.
 */
#include "progress/achievements/google_play_manager.h"

#include "platform/device.h"
#include "platform/phone/online_games.h"

namespace varnock::GooglePlayManager {
namespace {

platform::OnlineGames& Service() {
    return platform::Device::Games();
}

bool RequireSignIn() {
    if (!Authenticated()) Log::Info("没有登录");
    return Authenticated();
}

}  // namespace

bool Authenticated() {
    return Service().IsSignedIn();
}

// The callback runs before this returns, after a failure as well as a success, so it must look at
// the flag before it uses the name.
void Authenticating(const GPDelegate& cb) {
    const bool success = Service().SignIn();
    if (success) {
        Log::Info("Authentication success : {}", Service().UserName());
    } else {
        Log::Info("Authentication failed");
    }
    if (cb) cb(success, Service().UserName());
}

void SignOut() {
    Service().SignOut();
}

void ShowLeaderboard(const std::string& lbid) {
    if (RequireSignIn()) Service().ShowLeaderboard(lbid);
}

void ShowAchievementsUI() {
    if (RequireSignIn()) Service().ShowAchievements();
}

void PostScore(std::int64_t scores, const std::string& lbid) {
    if (RequireSignIn()) Log::Info("post score : {}", Service().ReportScore(lbid, scores) ? "True" : "False");
}

void UnlockingAchievement(const std::string& acId) {
    // The sign-in check must stay on the left: when it fails, the service is not called. The log
    // line appears only if the service accepts the report.
    if (RequireSignIn() && Service().ReportProgress(acId, platform::OnlineGames::COMPLETE))
        Log::Info("解锁新成就: {}", acId);
}

void IncrementAchievement(const std::string& acId, int progress) {
    if (RequireSignIn() && Service().IncrementProgress(acId, progress))
        Log::Info("成就增加: {} - {}", acId, progress);
}

}  // namespace varnock::GooglePlayManager
