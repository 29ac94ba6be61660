#pragma once

#include <memory>
#include <vector>

#include "engine/core/singleton.h"
#include "progress/achievements/achievement.h"

namespace varnock {

/// Reports achievements and the best score to the online-games service, on the phone platforms only.
class AchievementsManager : public Singleton<AchievementsManager> {
public:
    AchievementsManager();

    /// Signs the player in.
    void Init();
    /// Also reports again the achievements completed earlier, in case the service missed one.
    void ReportAchievementAction(AchievementActions action, int data);
    void ReportScore(int score);
    void ShowLeaderboardsUI();
    void ShowAchievementsUI();

private:
    using List = std::vector<std::unique_ptr<AchievementBase>>;

    List allAchievementsIOS;
    List allAchievementsAndroid;
};

}  // namespace varnock
