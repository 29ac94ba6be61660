#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The online-games service as the settings buttons use it. Until the player has signed in, its reports and
/// screens only log.
namespace varnock::GooglePlayManager {

/// Whether signing in succeeded, and the user's name.
using GPDelegate = std::function<void(bool, const std::string&)>;

/// Has nothing to do: the local service is the only one, and is active from the start.
inline void Init() {}
bool Authenticated();
/// The callback may be empty.
void Authenticating(const GPDelegate& cb);
void SignOut();

/// An empty id shows all leaderboards.
void ShowLeaderboard(const std::string& lbid);
void ShowAchievementsUI();
void PostScore(std::int64_t scores, const std::string& lbid);
void UnlockingAchievement(const std::string& acId);
void IncrementAchievement(const std::string& acId, int progress);

}  // namespace varnock::GooglePlayManager
