/*
 * Keeps star results, star totals, progress and reward states as integers in the device
 * preferences, under keys built from the mode and the round. SetRoundStar is the main way in: it
 * stores the best result, passes the gain on to the totals and opens the next round. Nothing is
 * cached here, so each query reads the preferences again.
 */
#include "play/loc_round_data_manager.h"

#include <algorithm>

#include "engine/core/names.h"
#include "framework/saturating.h"
#include "platform/device.h"
#include "platform/phone/online_games.h"
#include "play/levels/levels_data.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

using platform::Device;

constexpr int STARS_PER_ROUND = 3;
constexpr int ROUNDS_BETWEEN_REWARDS = 5;
constexpr char STARS_LEADERBOARD[] = "Blue Tamsel Run";

// A round without an entry reads as LOCKED, and so does a stored value below it.
int StoredStars(GameMode mode, int round) {
    constexpr int LOCKED = LocRoundDataManager::LOCKED;
    return std::max(Device::Prefs().GetInt(LocRoundDataManager::GetLocRoundDataKEY(mode, round), LOCKED),
                    LOCKED);
}

int AddToTotal(std::string_view key, int stars) {
    int total = Device::Prefs().GetInt(key);
    Device::Prefs().SetInt(key, AddSaturating(total, stars));
    return total;
}

}  // namespace

// The prefixes and the mode's name are part of the saved data. Changing the spelling of either,
// even of an odd one, cuts players off from what they have stored.
std::string LocRoundDataManager::GetLocRoundDataKEY(GameMode mode, int round) {
    return fmt::format(prefixRoundStar, EnumName(mode), round);
}

std::string LocRoundDataManager::GetLocGameModeStarDataKEY(GameMode mode) {
    return fmt::format(prefixModeStar, EnumName(mode));
}

std::string LocRoundDataManager::GetLocGameModeRoundProjressDataKEY(GameMode mode) {
    return fmt::format(prefixModeProjress, EnumName(mode));
}

std::string LocRoundDataManager::GetLocRewardStateKEY(GameMode mode, int round) {
    return fmt::format(prefixRewardLevelState, EnumName(mode), round);
}

int LocRoundDataManager::GetRoundStar(GameMode mode, int round) const {
    const int stars = StoredStars(mode, round);
    // The override changes only what is reported. SetRoundStar reads StoredStars instead, or the
    // next round would look open already and never be stored as such.
    return stars == LOCKED && WholeGameCtrl::Instance().isOpenAllLock ? 0 : stars;
}

int LocRoundDataManager::SetRoundStar(GameMode mode, int round, int star) {
    const int before = StoredStars(mode, round);
    const int best = std::max(before, star);
    Device::Prefs().SetInt(GetLocRoundDataKEY(mode, round), best);
    // LOCKED counts as 0 here, so a first result of 3 gains 3 and not 4. Going from 1 to 3 gains
    // 2, and a worse replay gains 0.
    const int gain = std::max(best, 0) - std::max(before, 0);
    SetAllUnLockStarCount(mode, gain);

    // Only a round that is still locked is opened, so replaying an early round neither wipes the
    // next round's stars nor moves the progress back.
    if (star >= 0 && StoredStars(mode, round + 1) == LOCKED) {
        Device::Prefs().SetInt(GetLocRoundDataKEY(mode, round + 1), 0);
        Device::Prefs().SetInt(GetLocGameModeRoundProjressDataKEY(mode), round + 1);
    }
    return gain;
}

void LocRoundDataManager::SetAllUnLockStarCount(GameMode mode, int add) {
    // A replay without a gain stops here and reports no score.
    if (add <= 0) return;
    AddToTotal(GetLocGameModeStarDataKEY(mode), add);
    const int total = AddToTotal(wholeGameModeGoeStars, add);
    Mavo::UserData::Instance().CheckNewGameGetByStarAmount(total);
    Device::Games().ReportScore(STARS_LEADERBOARD, total);
}

int LocRoundDataManager::GetAllUnLockStarCount(GameMode mode) const {
    return Device::Prefs().GetInt(GetLocGameModeStarDataKEY(mode));
}

int LocRoundDataManager::GetAllStarCount(GameMode mode) const {
    return WholeGameCtrl::Instance().levelsData->GetChapterInfo(mode).RoundCount() * STARS_PER_ROUND;
}

int LocRoundDataManager::GetWholeGameModeGotStars() const {
    return Device::Prefs().GetInt(wholeGameModeGoeStars);
}

int LocRoundDataManager::GetModeRoundProjress(GameMode mode) const {
    return Device::Prefs().GetInt(GetLocGameModeRoundProjressDataKEY(mode), 1);
}

bool LocRoundDataManager::GetRewardLevelState(GameMode mode, int curRound) const {
    // Rounds 5, 10, 15 and so on have a reward. Round 0 needs its own test because 0 % 5 is 0 too.
    return curRound != 0 && curRound % ROUNDS_BETWEEN_REWARDS == 0 &&
           Device::Prefs().GetInt(GetLocRewardStateKEY(mode, curRound)) == 0;
}

void LocRoundDataManager::SetRewardLevelComplete(GameMode mode, int curRound) {
    Device::Prefs().SetInt(GetLocRewardStateKEY(mode, curRound), 1);
}

}  // namespace varnock
