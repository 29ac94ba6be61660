/*
 * Keeps the counts of finished games, completed challenges, resurrections and visits. The event
 * methods change the record first and then pass the new total to the hat rules, which only mark
 * themselves complete; CheckNewHatUnlocked turns that into a hat. Both modes share
 * CountFinishedGame. Days in a row are not stored but worked out from the visit list at each call.
 */
#include <algorithm>

#include "framework/constants.h"
#include "framework/saturating.h"
#include "progress/achievements/achievements_manager.h"
#include "progress/challenges/challenges.h"
#include "progress/record/game_data.h"
#include "services/analytics/statistics_manager.h"

namespace varnock {

using Mavo::StatisticsManager;

bool GameData::IsChallengeCompleted(int number) const {
    return std::ranges::count(data.challengesCompleted, number) > 0;
}

void GameData::CompleteChallenge(int number) {
    StatisticsManager::Instance().Report(Constants::EVENT_COMPLETE_CHALLENGE, number);
    StatisticsManager::Instance().GACompleteChallengeRound(number);
    // Statistics hear of repeats too, but the list takes a number once, so its size can serve as
    // the count.
    if (IsChallengeCompleted(number)) return;
    data.challengesCompleted.push_back(number);
    ReportHatChallengeAction(HatChallengeAction::completeChallenge, GetChallengesCompleted());
}

int GameData::GetNextUncompletedChallengeNumber(int from) const {
    // Open challenges below from are not looked at, so -1 does not mean that all are completed.
    for (int number = from; number < Challenges::COUNT; ++number) {
        if (!IsChallengeCompleted(number)) return number;
    }
    return -1;
}

void GameData::CountFinishedGame() {
    AddSaturating(data.gameplaysBeforeShowRate, -1);
    AddSaturating(data.gamesPlayed, 1);
}

void GameData::OnEndChallengeGame(bool complete) {
    StatisticsManager::Instance().Report(Constants::EVENT_END_CHALLENGE, complete ? 1 : 0);
    CountFinishedGame();
    ReportHatChallengeAction(HatChallengeAction::endGameInChallengeMode,
                             AddSaturating(data.challengeGamesPlayed, 1));
}

bool GameData::OnEndEndlessGame(int score, int /*rounds*/) {
    // Has to come before highScore is raised, as a score does not beat itself. A first score of 12
    // over a best of 0 answers false.
    const bool isNewBest = IsHighscore(score);
    StatisticsManager::Instance().Report(Constants::EVENT_END_GAME, score);
    StatisticsManager::Instance().GAEndEndlessRound(score);
    CountFinishedGame();
    data.highScore = std::max(score, data.highScore);
    AchievementsManager::Instance().ReportScore(data.highScore);
    AchievementsManager::Instance().ReportAchievementAction(AchievementActions::CHANGE_SCORE, score);
    // This count is not part of data: it starts at 1 in each process, so one endless game brings
    // it to 0.
    --gameplaysBeforeShare;
    ReportHatChallengeAction(HatChallengeAction::endGameInEndlessMode,
                             AddSaturating(data.endlessGamesPlayed, 1));
    ReportHatChallengeAction(HatChallengeAction::score, score);
    return isNewBest;
}

bool GameData::CanShowShare(int round) const {
    return round > Constants::SHARE_MIN_SCORE && gameplaysBeforeShare <= 0;
}

void GameData::OnShowShareOffer() {
    gameplaysBeforeShare = Constants::ROUNDS_BETWEEN_SHARE;
}

void GameData::OnResurrect() {
    ReportHatChallengeAction(HatChallengeAction::resurrect, AddSaturating(data.resurrectionCount, 1));
}

void GameData::OnVisitGame() {
    data.visitDates.push_back(Calendar::Now());
    ReportHatChallengeAction(HatChallengeAction::returnInDays, CalcPlayDaysInARow());
}

int GameData::CalcPlayDaysInARow() const {
    DateTime reference = Calendar::Now();
    // With no entry or just one, the signed index below starts under 0 and the answer is 0.
    int count = 0;
    // The newest entry is this visit.
    for (auto i = std::ssize(data.visitDates) - 2; i >= 0; --i) {
        // Full spans of 24 hours, cut towards zero, not calendar dates: 23 hours give 0, and both
        // 25 and 47 hours give 1.
        const auto days =
            std::chrono::duration_cast<std::chrono::days>(reference - data.visitDates[i]).count();
        // The reference stays where it is, so short gaps add up: visits 10, 20 and 30 hours ago
        // give 0, 0 and 1.
        if (days == 0) continue;
        if (days != 1) break;
        ++count;
        // The next gap is measured from this visit. Visits 25 and 50 hours ago make 2 days, and
        // one 100 hours ago then ends the run with a gap of 50 hours.
        reference = data.visitDates[i];
    }
    return count;
}

}  // namespace varnock
