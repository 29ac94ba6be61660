/*
 * Decides when a level or a round is over and what follows. A cut rope goes through KillRope,
 * which scores it; a broken bottle goes through OnBottleBroken to CheckWin, which scrolls to the
 * next level or calls Win. CheckOutOfArrows leads to Fail. Win and Fail both enter
 * WAIT_LOSE_OR_WIN, which keeps a round from being decided twice, and start loseOrWinTimer_, whose
 * tick 2.5 seconds later moves on from the round.
 */
#include <algorithm>

#include "framework/project_setting.h"
#include "framework/utils.h"
#include "platform/phone/analytics.h"
#include "play/archer/arrow_controller.h"
#include "play/archer/character_ctrl.h"
#include "play/hangman/hangman_controller.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/ropes/rope_creator.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/vibration_controller.h"

namespace varnock {
namespace {

using Mavo::VibrationController;

constexpr float ROUND_END_WAIT = 2.5f;
constexpr float NEXT_LEVEL_DELAY = 0.6f;

/// Gives the one of the owners whose rope was cut.
template <class Owner>
Ref<Owner> CutRope(const std::vector<Ref<Owner>>& owners, GameObject& segment) {
    for (const Ref<Owner>& owner : owners) {
        // The question is also the cut: the first owner that accepts the segment ends the search,
        // and the sound plays only then.
        if (!owner || !owner->TryToDestroyRopeSegment(segment)) continue;
        Mavo::AudioController::Play(Utils::AnyOf(ProjectSetting::Get().cut_rope));
        return owner;
    }
    return {};
}

}  // namespace

Ref<BottleCtrl> PlayState::FindRopeOwner(GameObject& ropeSegment) const {
    for (const Ref<BottleCtrl>& bottle : bottles) {
        if (bottle && bottle->IsItYourRopeSegment(ropeSegment)) return bottle;
    }
    return {};
}

Ref<BottleCtrl> PlayState::KillRope(GameObject& ropeSegment, int brokenCount) {
    // Taken before the cut, which may destroy the segment. CreateFlyingText adds cameraOffset
    // back.
    const Vec3 place = ropeSegment.Position() - cameraOffset;
    const Ref<BottleCtrl> bottle = CutRope(bottles, ropeSegment);
    if (!bottle) {
        // A doll's rope is cut too, but it scores nothing, frees no bottle and gives the caller an
        // empty result.
        CutRope(dolls_, ropeSegment);
        return {};
    }
    --bottlesToFree;
    AddScore(brokenCount);
    ShowFlyingScore(place, brokenCount);
    ReportChallengeAction(ChallengeAction::saveHangman, brokenCount);
    return bottle;
}

Ref<RopeCreator> PlayState::KillObjRope(GameObject& ropeSegment) {
    return CutRope(ropeCreatorsObjs_, ropeSegment);
}

void PlayState::AddCoins(int coins) {
    GameData::Instance().AddCoins(coins);
    ReportChallengeAction(ChallengeAction::collectStar);
    ++starsCollectedOnThisLevel_;
}

void PlayState::OnBottleBroken(BottleCtrl& bottle) {
    // ResetAndScrollToFirstLevel empties the list, so bottles from before a restart no longer
    // count here.
    if (std::ranges::count(bottles, Ref(bottle)) == 0) return;
    --bottlesToBroken;
    CheckWin();
}

void PlayState::CheckWin() {
    if (bottlesToBroken != 0 || gameplayState == GamePlayState::WAIT_LOSE_OR_WIN) return;
    // Reported before the second state check below, because the run's rule may end the run in
    // answer.
    ReportChallengeAction(ChallengeAction::clearLevel);
    GameData::Instance().OnTutorialShowed();

    if (challenge_) {
        // A run has no last level: it goes on until its rule has answered.
        if (gameplayState == GamePlayState::WAIT_LOSE_OR_WIN) return;
        ++curRound;
    } else if (++curLevelIdxInRound_ == curRoundMaxLevelIdx_) {
        // The maximum is the number of levels, not the last index. With 3 levels, the index goes
        // to 1 and 2 with a scroll each, and reaching 3 wins the round.
        characterController_->SetMood(Mood::Normal);
        return Win();
    }
    ScrollToNextLevel(GetNextLevel(), true, false, {}, NEXT_LEVEL_DELAY);
}

void PlayState::Win() {
    gameplayState = GamePlayState::WAIT_LOSE_OR_WIN;
    // GoWinState hands this count on as the stars, so it is fixed now and later changes to
    // curArrowsCount cannot alter it.
    arrowsLeftAtWin_ = curArrowsCount;
    if (!challenge_) WithdrawSkip();
    loseOrWinTimer_ = AddTimer([this] { OnWinTimerTick(); }, ROUND_END_WAIT);
    VibrationController::Impact(HapticKind::Success);
    if (curLevelType_ == LevelType::Normal) platform::GameEvents::FinishLevel(LevelId());
}

void PlayState::CheckOutOfArrows() {
    if (curArrowsCount != 0 || gameplayState != GamePlayState::NORMAL) return;
    const auto isFlying = [](const Ref<ArrowController>& arrow) { return arrow && arrow->MayStillSave(); };
    const auto isFalling = [](const Ref<BottleCtrl>& bottle) {
        return bottle && bottle->IsFree() && !bottle->IsBroken() && !bottle->WillNotBroken();
    };
    // The last arrow may still cut a rope and a freed bottle may still break, so nothing is
    // decided yet; a later call has to settle it.
    if (std::ranges::any_of(arrows, isFlying) || std::ranges::any_of(bottles, isFalling)) return;

    if (WholeGameCtrl::curGameMode == GameMode::CHALLENGE) {
        ReportChallengeAction(ChallengeAction::outOfArrows);
    } else {
        Fail();
    }
}

void PlayState::Fail() {
    characterController_->SetCharacterAniState(true);
    characterController_->SetMood(Mood::Negative);
    VibrationController::Impact(HapticKind::Failure);
    gameplayState = GamePlayState::WAIT_LOSE_OR_WIN;
    loseOrWinTimer_ = AddTimer([this] { OnLoseTimerTick(); }, ROUND_END_WAIT);
    platform::GameEvents::FailLevel(LevelId());
}

void PlayState::OnLoseTimerTick() {
    if (!challenge_) return GoLoseState();
    // This path does not pass through EndRound, so it has to count the game for ads itself.
    GoChallengesState(false);
    CountGameForAds();
}

void PlayState::ResetLoseTimer() {
    // The member is emptied first, so a second call finds no timer and does nothing.
    if (const Ref<ZoTimer> timer = std::exchange(loseOrWinTimer_, {})) timer->KillObject();
}

}  // namespace varnock
