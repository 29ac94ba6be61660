/*
 * Links play to the screens around it: the main menu, pause, skip tips and results. A finished
 * round arrives through GoWinState or GoLoseState, and both hand over to EndRound, which records
 * the score, clears the field and then shows the result. The score text stays off after that until
 * ResetScore runs.
 */
#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/dialogs/pause_state.h"
#include "screens/results/lose_state.h"
#include "screens/results/skip_tips.h"
#include "screens/results/win_state.h"
#include "screens/shell/game_manager.h"
#include "screens/states.h"
#include "services/ads/ad_displayer.h"

namespace varnock {
namespace {

constexpr float SLIDE_OUT_TIME = 0.4f;

}  // namespace

void PlayState::BackMain() {
    GameManager::Instance().BackMain();
}

void PlayState::OnLostFocus() {
    ZoStateManager::g_instance->PushState(States::PAUSE_STATE);
}

void PlayState::OnPauseTouch() {
    const auto pause = ZoStateManager::g_instance->PushState(States::PAUSE_STATE).As<PauseState>();
    if (pause && challenge_) pause->SetChallengeText(challenge_->GetNumber(), challenge_->descriptionText);
}

void PlayState::ShowSkip() {
    SkipTips::ShowIn(*container, skipTrans_);
}

void PlayState::SKip() {
    // Shows the result with no stars or points and does not go through EndRound, so no score is
    // recorded here.
    WinState::Show(0, curRound, 0);
}

void PlayState::WithdrawSkip() {
    // ResetGameParam reads and clears this flag to bring the button back.
    roundWon_ = true;
    btnSkip->Object().SetActive(false);
    if (skipTrans_) skipTrans_->Object().SetActive(false);
}

void PlayState::AddMainMenuAnim(GameObject& trans) {
    trans.SetParent(GetRoot());
    AddTimer(
        [screen = Ref(trans)] {
            // The screen may have been destroyed before the timer fires.
            if (screen) screen->Destroy();
        },
        SLIDE_OUT_TIME);
}

void PlayState::GoWinState() {
    EndRound(WinState::Show, arrowsLeftAtWin_);
}

void PlayState::GoLoseState() {
    // Arrows can be left over here, since SpawnSoul also fails a round.
    EndRound(LoseState::Show, curArrowsCount);
}

void PlayState::EndRound(void (*showResult)(int stars, int round, int points), int stars) {
    ResetLoseTimer();
    // Before the result screen, which announces a hat that this round has earned.
    if (curLevelType_ == LevelType::Normal) GameData::Instance().OnEndEndlessGame(score, curRound);
    // Not a first-level scroll, so the score is not zeroed before it is shown.
    ScrollToEmptyLevel({});
    showResult(stars, curRound, score);
    scoreText->SetEnabled(false);
    CountGameForAds();
}

void PlayState::CountGameForAds() {
    if (const Ref<Mavo::AdDisplayer> ads = Mavo::AdDisplayer::Instance()) ads->ShowWeightInterstitialAd(true);
}

}  // namespace varnock
