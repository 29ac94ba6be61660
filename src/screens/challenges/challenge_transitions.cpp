/*
 * Swaps the screens at the moment the fade has covered them, then uncovers the result. `SetData`
 * must come before the cover is complete, because `OnEndShow` reads the stored values. One
 * transition enters a challenge run; the other rebuilds the menu and the grid over a fresh round
 * and picks a popup.
 */
#include "screens/challenges/challenge_transitions.h"

#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/challenges/challenge_description_state.h"
#include "screens/challenges/select_challenge_state.h"
#include "screens/main_menu/main_menu_state.h"
#include "screens/states.h"
#include "screens/transitions/preloader_state.h"

namespace varnock {

void ChallengeToPlayStateTransitionState::SetData(int number, bool forAds) {
    number_ = number;
    forAds_ = forAds;
}

void ChallengeToPlayStateTransitionState::OnEndShow() {
    // Set before the change of state, so that the play state already finds it when it opens.
    PlayState::SetChallengeInitType();
    if (const auto play = ZoStateManager::g_instance->ChangeState(States::PLAY_STATE).As<PlayState>()) {
        play->RunChallenge(number_, forAds_);
        play->LoadNextRoundFirstLevel(false);
        play->RunChallengeGame();
    }
    Uncover();
}

void PlayToChallengeTransitionState::SetData(int number, bool completed, bool forAds) {
    number_ = number;
    completed_ = completed;
    forAds_ = forAds;
}

void PlayToChallengeTransitionState::OnEndShow() {
    PreloaderState::StartCurrentRound();
    if (const Ref<PlayState> play = PlayState::GetInstance()) {
        // The scroll is started and completed at once, so that no movement is left to be seen when
        // the fade lifts.
        play->ScrollToEmptyLevel({});
        play->CompleteLevelScrollTween();
    }

    ZoStateManager& screens = *ZoStateManager::g_instance;
    // The menu lies below the grid, ready for the way back, and is moved out of view until then.
    if (const auto menu = screens.PushState(States::MAIN_MENU_STATE).As<MainMenuState>())
        menu->SetOutOfScreen();
    if (const auto grid = screens.PushState(States::SELECT_CHALLENGE_STATE).As<SelectChallengeState>())
        grid->CompleteShowTweens();
    // When this check reports a new hat, no other popup is pushed on top.
    if (!GameData::Instance().CheckNewHatUnlocked(false, 0)) ShowPopup();
    Uncover();
}

// A failed run offers the same challenge again. After a completed one the rating request goes
// first, then the next unfinished challenge; a negative number means that there is none, and the
// grid stays bare.
void PlayToChallengeTransitionState::ShowPopup() const {
    const GameData& progress = GameData::Instance();
    if (!completed_) {
        ChallengeDescriptionState::Show(number_);
    } else if (progress.NeedShowRate()) {
        ZoStateManager::g_instance->PushState(States::RATE_STATE);
    } else if (const int next = progress.GetNextUncompletedChallengeNumber(number_); next >= 0) {
        ChallengeDescriptionState::Show(next);
    }
}

}  // namespace varnock
