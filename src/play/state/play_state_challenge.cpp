// A challenge run: its start, what its rule may ask for, its clock and its levels.

#include <algorithm>

#include "framework/constants.h"
#include "play/archer/bow_controller.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/state/play_state.h"
#include "progress/challenges/balance.h"
#include "progress/challenges/challenges.h"
#include "progress/record/game_data.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/analytics/statistics_manager.h"

namespace varnock {
namespace {

constexpr int SPECIAL_LEVEL_TRIES = 100;

}  // namespace

void PlayState::RunChallenge(int number, bool challengeForAds) {
    Mavo::StatisticsManager::Instance().Report(Constants::EVENT_RUN_CHALLENGE);
    Mavo::StatisticsManager::Instance().GAStartChallengeGame(number);
    // The mode is saved only when none is saved yet. Otherwise a second run started from within a
    // challenge would store CHALLENGE as the mode to go back to.
    if (!worldBeforeRun_) worldBeforeRun_ = std::exchange(WholeGameCtrl::curGameMode, GameMode::CHALLENGE);
    challengeForAds_ = challengeForAds;
    StartRule(number);
    scoreText->Object().SetActive(false);
    btnSkip->Object().SetActive(false);
    GameData::Instance().OnPlayChallenge();
}

void PlayState::StartRule(int number) {
    curRound = 0;
    challenge_ = std::move(Challenges().all.at(number));
    // The rule learns its number before OnRun hands it this state.
    challenge_->SetNumber(number);
    challenge_->OnRun(*this);
}

void PlayState::RunChallengeGame() {
    gameplayMode = true;
    CreateAimingArrow();
    objectsCamera->Object().SetLocalPosition(cameraOffset);
    // Also keeps the first level unmirrored, as ParseLevel mirrors nothing at score 0.
    score = 0;
    gameplayState = GamePlayState::NORMAL;
    bow_->Show();
    Tween::FinishAll(*bowRoot_);
}

void PlayState::LeaveChallengeMode() {
    // Gives the saved mode back once and empties the store, so a repeated call does nothing.
    if (worldBeforeRun_) WholeGameCtrl::curGameMode = *std::exchange(worldBeforeRun_, {});
}

void PlayState::ResetChallengesData() {
    challenge_.reset();
    levelCondition_ = nullptr;
    // These flags would otherwise carry over and be applied to the bottles and dolls of the next
    // run.
    hasArrowsLimit = hasTimeLimit_ = poisonedArrows = immortalHangmans_ = fastDie_ = false;
    displayArrowParent->SetActive(false);
    scoreText->Object().SetActive(true);
}

void PlayState::LimitArrows(int count) {
    hasArrowsLimit = true;
    // The full count is kept beside the running one, so that ContinueRun can refill the quiver.
    curArrowsCount = maxArrowLimit = count;
    SetArrowDisplay();
    RefreshArrowCountDisplay();
}

void PlayState::LimitTime(int seconds) {
    hasTimeLimit_ = true;
    fullTimeLimit_ = seconds;
    timeLimit = static_cast<float>(seconds);
    timeLimitText->Object().SetActive(true);
    timeLimitText->color.a = 1;
    timeLimitText->text = GetTimeString(seconds);
}

// The flag covers bottles and dolls built later, the loop the bottles that already hang.
void PlayState::ImmortalHangmans() {
    immortalHangmans_ = true;
    for (const Ref<BottleCtrl>& bottle : bottles) {
        if (bottle) bottle->Immortal();
    }
}

void PlayState::FastDie() {
    fastDie_ = true;
    for (const Ref<BottleCtrl>& bottle : bottles) {
        if (bottle) bottle->FastDie();
    }
}

// The frequency must not be 0 when a condition is given, since DrawChallengeLevel takes a
// remainder by it.
void PlayState::NeedSpecialLevels(int frequency, LevelCondition condition) {
    levelConditionFrequency_ = frequency;
    levelCondition_ = std::move(condition);
}

// A star that has been picked up stays on the field, out of sight.
bool PlayState::IsAllStarsCollected() const {
    const auto isStar = [](const Ref<GameObject>& object) {
        return object && object->tag == Constants::TAG_COIN;
    };
    // Works because collected stars keep their tag and place in the list. On a level without stars
    // 0 equals 0, so it counts as fulfilled.
    return std::ranges::count_if(objectsOnCurrentScene_, isStar) == starsCollectedOnThisLevel_;
}

void PlayState::UpdateTimeLimit(float dt) {
    // The clock stands still between levels. Clamping makes it stop at exactly 0, which the
    // comparison below relies on.
    if (gameplayState != GamePlayState::WAIT_FOR_TRANSITION && gameplayState != GamePlayState::TRANSITION)
        timeLimit = std::max(timeLimit - dt, 0.0f);
    // Reported on every update while the clock is at 0; ReportChallengeAction drops the repeats
    // once the rule has failed or been completed.
    if (timeLimit == 0) ReportChallengeAction(ChallengeAction::timeIsOver);
    timeLimitText->text = GetTimeString(static_cast<int>(timeLimit));
}

std::string PlayState::GetTimeString(int seconds) {
    return fmt::format("0:{:02}", seconds);
}

Template PlayState::DrawChallengeLevel() const {
    // Rounds count from 0, so a frequency of 3 picks rounds 2, 5 and 8. Without a condition the
    // frequency is not read at all.
    const bool needsSpecial = levelCondition_ && (curRound + 1) % levelConditionFrequency_ == 0;
    for (int tries = 0; needsSpecial && tries < SPECIAL_LEVEL_TRIES; ++tries) {
        const Template level(Balance::GetLevelObjectByRound(curRound));
        if (!level || levelCondition_(Level::Of(level))) return level;
    }
    // Reached in ordinary rounds, and when no level met the condition within the allowed tries;
    // the run then goes on with whatever level comes.
    return Template(Balance::GetLevelObjectByRound(curRound));
}

// Reports are dropped while a run is ending or levels change, so a late event can't alter an
// outcome already settled.
void PlayState::ReportChallengeAction(ChallengeAction action, int data) {
    if (gameplayState == GamePlayState::WAIT_LOSE_OR_WIN || gameplayState == GamePlayState::TRANSITION)
        return;
    if (!challenge_ || challenge_->IsCompleted() || challenge_->IsFailed()) return;
    switch (challenge_->ReportAction(action, data)) {
        case ChallengeResult::completed: return CompleteChallenge();
        case ChallengeResult::failed: return FailChallenge(action);
        // No rule can be met without arrows, whether it minds that or not.
        case ChallengeResult::none:
            if (action == ChallengeAction::outOfArrows) FailChallenge(action);
    }
}

void PlayState::ReportWin() {
    if (score != 0 && curRound != 0) ReportChallengeAction(ChallengeAction::winLevelStartNext);
}

}  // namespace varnock
