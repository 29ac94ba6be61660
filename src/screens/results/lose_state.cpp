/*
 * Runs the screen after a lost round and its ways out: restart, menu, skip, or a new skin. Show
 * pushes the state and at once calls InitData, which publishes g_instance for the skip popup and
 * wires the buttons. SKip and GoUnlockNewSkin first pass BeginLeaving, so a second choice has no
 * effect, and they change states only when this screen is on top.
 */
#include "screens/results/lose_state.h"

#include "framework/constants.h"
#include "framework/project_setting.h"
#include "framework/states/zo_state_manager.h"
#include "play/loc_round_data_manager.h"
#include "play/state/play_state.h"
#include "progress/achievements/achievements_manager.h"
#include "progress/record/game_data.h"
#include "screens/results/skip_tips.h"
#include "screens/results/win_state.h"
#include "screens/shell/whole_game_ctrl.h"
#include "screens/shop/unlock_new_skin_state.h"
#include "screens/states.h"
#include "services/analytics/statistics_manager.h"

namespace varnock {

void LoseState::Show(int star, int round, int score) {
    ZoStateManager::g_instance->PushState(States::LOSE_STATE).As<LoseState>()->InitData(star, round, score);
}

void LoseState::Declare(Settings& settings) {
    ResultState::Declare(settings);
    settings.Require("btnSkip", btnSkip);
    settings.Operation("ShowRateWindow", this, &LoseState::ShowRateWindow);
    settings.Operation("OnLeaderboardTouch", this, &LoseState::OnLeaderboardTouch);
    settings.Operation("OnMainMenuTransitionComplete", this, &LoseState::OnMainMenuTransitionComplete);
}

void LoseState::Init() {
    SlideIn(Constants::INTERFACE_TRANSITION_TIME);
    // Locks the screen for 1.5 seconds if there is a new hat, otherwise not at all.
    lockTime_ = GameData::Instance().CheckNewHatUnlocked(true, HAT_DELAY) ? HAT_DELAY : 0;
    // A tap in the lock would take the screen, and the hat's news with it, away.
    if (lockTime_ > 0) DisableAllButtons();
    Announce(ProjectSetting::Get().Fail);
}

void LoseState::InitData(int /*star*/, int /*round*/, int /*score*/) {
    g_instance = this;
    WireSharedButtons();
    btnSkip->onClick.AddListener(*this, [this] { ShowSkip(); });
}

void LoseState::UpdateLogic(float dt) {
    ResultState::UpdateLogic(dt);
    if (lockTime_ <= 0) return;
    lockTime_ -= dt;
    // Runs once, on the frame that ends the lock. A screen that is already leaving keeps its
    // buttons off.
    if (lockTime_ <= 0 && !IsLeaving()) EnableAllButtons();
}

void LoseState::OnAndroidBackTouch() {
    // Back means restart here, but is ignored during the lock, as the buttons are.
    if (lockTime_ <= 0) OnRestartTouch();
}

void LoseState::ShowSkip() {
    // skipTrans_ keeps the popup, so later calls reuse the one made under the container.
    SkipTips::ShowIn(*container, skipTrans_);
}

void LoseState::SKip() {
    if (!BeginLeaving()) return;
    // Recorded at once: the skip has been paid for, even if a hat's screen now holds up the rest.
    const int round = PlayState::g_instance->curRound;
    LocRoundDataManager::Instance().SetRoundStar(WholeGameCtrl::curGameMode, round, 0);
    // The lose screen is popped before the win screen is pushed, so that the win screen replaces
    // it. `round` is captured by value and needs nothing from the popped state.
    WhenOnTop([round] {
        ZoStateManager::g_instance->PopState();
        WinState::Show(0, round, 0);
    });
}

void LoseState::GoUnlockNewSkin() {
    // With every skin owned there is none to give, and the screen stays.
    if (!GameData::Instance().HasLockedSkins() || !BeginLeaving()) return;
    PlayState::g_instance->ScrollToEmptyLevel(Constants::OFFSET_RIGHT);
    SlideOut(-1, [] {
        // Drawn only after the slide; the check above has made sure that a locked skin exists.
        const int skin = GameData::Instance().GetRandomSkinID();
        Mavo::StatisticsManager::Instance().ReportGA(Mavo::GA_EVENTS::SHIRT_BUY_LEVEL, skin);
        ZoStateManager::g_instance->PopState();
        UnlockNewSkinState::Show(skin);
    });
}

void LoseState::ShowRateWindow() {
    // The rate window lies on top, so opening it during an exit would hold back whatever WhenOnTop
    // has still to run.
    if (!IsLeaving()) ZoStateManager::g_instance->PushState(States::RATE_STATE);
}

void LoseState::OnLeaderboardTouch() {
    AchievementsManager::Instance().ShowLeaderboardsUI();
}

void LoseState::OnMainMenuTransitionComplete() {
    WhenOnTop([] {
        ZoStateManager::g_instance->PopState();
        ZoStateManager::g_instance->PushState(States::MAIN_MENU_STATE);
    });
}

}  // namespace varnock
