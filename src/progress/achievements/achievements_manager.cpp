/*
 * Turns game events into achievement and leaderboard reports to the online-games service. Two
 * lists built from the same goal tables, one for each phone platform, hold the rules and their
 * completion. A reported action runs through the list of the platform in use, and whatever is
 * complete is then sent to the service.
 */
#include "progress/achievements/achievements_manager.h"

#include "framework/constants.h"
#include "platform/device.h"
#include "platform/phone/online_games.h"

namespace varnock {
namespace {

using namespace Constants;
using platform::Device;
using enum platform::PlatformKind;

struct Goal {
    int value;
    const char* androidId;
    const char* iosId;
};

constexpr Goal SCORES[] = {
    {30, ANDROID_ACHIEVEMENT_SCORE_30, IOS_ACHIEVEMENT_SCORE_30},
    {40, ANDROID_ACHIEVEMENT_SCORE_40, IOS_ACHIEVEMENT_SCORE_40},
    {50, ANDROID_ACHIEVEMENT_SCORE_50, IOS_ACHIEVEMENT_SCORE_50},
    {85, ANDROID_ACHIEVEMENT_SCORE_80, IOS_ACHIEVEMENT_SCORE_80},
    {100, ANDROID_ACHIEVEMENT_SCORE_100, IOS_ACHIEVEMENT_SCORE_100},
};

constexpr Goal SKIN_COUNTS[] = {
    {1, ANDROID_ACHIEVEMENT_UNLOCK_1, IOS_ACHIEVEMENT_UNLOCK_1},
    {3, ANDROID_ACHIEVEMENT_UNLOCK_3, IOS_ACHIEVEMENT_UNLOCK_3},
    {5, ANDROID_ACHIEVEMENT_UNLOCK_5, IOS_ACHIEVEMENT_UNLOCK_5},
    {10, ANDROID_ACHIEVEMENT_UNLOCK_10, IOS_ACHIEVEMENT_UNLOCK_10},
    {20, ANDROID_ACHIEVEMENT_UNLOCK_20, IOS_ACHIEVEMENT_UNLOCK_20},
};

// The member pointer picks which of a goal's two ids becomes the achievement's name, so the same
// tables serve both platforms.
std::vector<std::unique_ptr<AchievementBase>> MakeAchievements(const char* Goal::*id) {
    std::vector<std::unique_ptr<AchievementBase>> list;
    for (const Goal& goal : SCORES) list.push_back(std::make_unique<AchievementScore>(goal.*id, goal.value));
    for (const Goal& goal : SKIN_COUNTS)
        list.push_back(std::make_unique<AchievementUnlockCharacter>(goal.*id, goal.value));
    return list;
}

}  // namespace

AchievementsManager::AchievementsManager()
    : allAchievementsIOS(MakeAchievements(&Goal::iosId)),
      allAchievementsAndroid(MakeAchievements(&Goal::androidId)) {}

void AchievementsManager::Init() {
    try {
        // A sign-in that throws a standard exception is logged and goes no further, so the caller
        // carries on without the service.
        Device::Games().SignIn();
    } catch (const std::exception& failure) {
        Log::Error("exception during initilialization: {}", failure.what());
    }
}

void AchievementsManager::ReportAchievementAction(AchievementActions action, int data) {
    const auto kind = Device::Platform();
    if (kind != Android && kind != IPhone) return;
    for (const auto& achievement : kind == Android ? allAchievementsAndroid : allAchievementsIOS) {
        // Completed rules are not asked again, but they are still sent below. A score of 45
        // completes the goals 30 and 40 and sends two reports; each later action, even one about
        // skins, sends both again.
        if (!achievement->IsCompleted()) achievement->ReportAchievementAction(action, data);
        if (achievement->IsCompleted())
            Device::Games().ReportProgress(achievement->GetName(), platform::OnlineGames::COMPLETE);
    }
}

void AchievementsManager::ReportScore(int score) {
    if (Device::Platform() == Android) Device::Games().ReportScore(ANDROID_LEADERBOARD_ID, score);
    if (Device::Platform() == IPhone) Device::Games().ReportScore(IOS_LEADERBOARD_ID, score);
}

void AchievementsManager::ShowLeaderboardsUI() {
    // This leaves out one platform by name, unlike the reports above, which name the two that they
    // serve.
    if (Device::Platform() != WindowsPlayer) Device::Games().ShowLeaderboard();
}

void AchievementsManager::ShowAchievementsUI() {
    Device::Games().ShowAchievements();
}

}  // namespace varnock
