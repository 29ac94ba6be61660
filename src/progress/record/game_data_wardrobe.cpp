/*
 * Unlocks skins and hats, and feeds totals to the hat rules. ReportHatChallengeAction hands a
 * total to the rules still open, and one that reaches its goal just marks itself complete.
 * CheckNewHatUnlocked is the separate step that turns a completed rule into a saved hat and asks
 * for its screen, so a report alone unlocks nothing.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "framework/constants.h"
#include "progress/achievements/achievements_manager.h"
#include "progress/hats/hat_challenges.h"
#include "progress/hats/hats.h"
#include "progress/record/game_data.h"
#include "services/analytics/statistics_manager.h"

namespace varnock {
namespace {

using Mavo::StatisticsManager;

constexpr char NO_RULE_TEXT[] = "coming soon";

std::vector<int> LockedSkins(const GameData& progress) {
    std::vector<int> locked;
    for (int id = 0; id < SKIN_COUNT; ++id) {
        if (!progress.IsSkinUnlocked(id)) locked.push_back(id);
    }
    return locked;
}

// The number must lie between 1 and COUNT - 1: entry 0 is null, and the array's index is not
// checked.
const HatChallengeBase& RuleOf(int hat) {
    return *HatChallenges::Instance().all[hat];
}

}  // namespace

bool GameData::IsSkinUnlocked(int id) const {
    return std::ranges::count(data.unlockedSkinsIDs, id) > 0;
}

void GameData::UnlockNewSkin(int id) {
    // The list is not searched first, so a second call for the same skin would add it again and
    // raise GetUnlockedSkinsCount, which goes by size.
    data.unlockedSkinsIDs.push_back(id);
    AchievementsManager::Instance().ReportAchievementAction(AchievementActions::UNLOCK_CHARACTER,
                                                            static_cast<int>(data.unlockedSkinsIDs.size()));
    StatisticsManager::Instance().Report(Constants::EVENT_UNLOCK_SKIN);
}

int GameData::GetRandomSkinID() const {
    const std::vector<int> locked = LockedSkins(*this);
    // The upper bound is left out of the draw: three locked skins give index 0, 1 or 2. An empty
    // list has no index to draw, so it is answered first.
    return locked.empty() ? -1 : locked[Random::Range(0, static_cast<int>(locked.size()))];
}

bool GameData::HasLockedSkins() const {
    return !LockedSkins(*this).empty();
}

bool GameData::IsHatUnlocked(int id) const {
    return std::ranges::count(data.unlockedHats, id) > 0;
}

void GameData::UnlockNewCharacter(int id) {
    // Keeps the list free of repeats, as its size is the number of unlocked hats.
    if (IsHatUnlocked(id)) return;
    data.unlockedHats.push_back(id);
    StatisticsManager::Instance().Report("unlock_hat", id);
}

bool GameData::IsCurrentHatInFirstHalf() const {
    // Whole division: of 21 hats, numbers 0 to 9 are the first half. The scene's Hats must exist
    // when this is called.
    return data.currentHat < std::ssize(Hats::instance->hats) / 2;
}

std::string GameData::GetHatChallengeDesctiption(int hat) const {
    if (hat <= 0) return "";
    // Numbers past the table are kept away from RuleOf and get the fixed text.
    return hat < HatChallenges::COUNT ? RuleOf(hat).GetDescription() : NO_RULE_TEXT;
}

std::string GameData::GetHatChallengeProgress(int hat) const {
    if (hat <= 0) return "";
    if (hat >= HatChallenges::COUNT) return NO_RULE_TEXT;
    const std::string progress = RuleOf(hat).GetProgressString();
    // Keeps a rule without progress from showing as an empty pair of brackets.
    return progress.empty() ? "" : fmt::format("({})", progress);
}

void GameData::ReportHatChallengeAction(HatChallengeAction action, int total) {
    for (const auto& rule : HatChallenges::Instance().all) {
        // Passes over hat 0, which is null. One report can complete several rules: a total of 5
        // completed challenges meets goals 1 and 5.
        if (rule && !rule->IsCompleted()) rule->ReportAction(action, total);
    }
}

void GameData::ReportRunningTotals() {
    // Days in a row are left out, as every visit reports them. Only the rules hear these, and the check
    // passes over hats that are unlocked already, so nothing is paid twice.
    using enum HatChallengeAction;
    ReportHatChallengeAction(resurrect, GetResurrectionsCount());
    ReportHatChallengeAction(unlockSkin, GetUnlockedSkinsCount());
    ReportHatChallengeAction(completeChallenge, GetChallengesCompleted());
    ReportHatChallengeAction(endGameInEndlessMode, GetEndlessGameplays());
    ReportHatChallengeAction(endGameInChallengeMode, GetChallengesPlayed());
    // The best score is the highest that any game reported.
    ReportHatChallengeAction(score, GetBestScore());
    ReportHatChallengeAction(buyUpgrade, GetUpgradesPurchased());
}

bool GameData::CheckNewHatUnlocked(bool isLoseState, float delay) {
    for (int hat = 1; hat < HatChallenges::COUNT; ++hat) {
        // A completed rule stays completed, so the saved list is what stops its hat from being
        // announced again.
        if (!RuleOf(hat).IsCompleted() || IsHatUnlocked(hat)) continue;
        // Comes before the signal, so that a handler already finds the hat in the record.
        UnlockNewCharacter(hat);
        StatisticsManager::Instance().ReportGA(
            isLoseState ? Mavo::GA_EVENTS::HAT_BUY_LEVEL : Mavo::GA_EVENTS::HAT_BUY_SHOP, hat);
        hatScreenRequested(hat, isLoseState ? std::optional(delay) : std::nullopt);
        // One hat a call: if hats 2 and 3 are both won, this call unlocks 2 and the next one 3.
        return true;
    }
    return false;
}

}  // namespace varnock
