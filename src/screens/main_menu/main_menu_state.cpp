/*
 * Runs the menu as a state stacked over the play state. Each update copies the saved record to the
 * labels and slides the content away or back when another screen covers or uncovers the menu. Play
 * starts from a press, or from a covering screen that asked for it before closing; both go through
 * `StartPlay`, which starts the hide animation, runs the round and pops the menu.
 */
#include "screens/main_menu/main_menu_state.h"

#include "engine/motion/tween.h"
#include "framework/constants.h"
#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/states.h"
#include "services/analytics/statistics_manager.h"

namespace varnock {

void MainMenuState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("content", content);
    settings.Require("album", album);
    settings.Require("bestScore", bestScore);
    settings.Require("coins", coins);
    settings.Operation("OnShopTouch", this, &MainMenuState::OnShopTouch);
    settings.Operation("OnHatsTouch", this, &MainMenuState::OnHatsTouch);
    settings.Operation("OnChallengesTouch", this, &MainMenuState::OnChallengesTouch);
    settings.Operation("OnOptionsTouch", this, &MainMenuState::OnOptionsTouch);
    settings.Operation("Blink", this, &MainMenuState::Blink);
    settings.Operation("RunTutorialAfterResume", this, &MainMenuState::RunTutorialAfterResume);
    settings.Operation("KillTweensRunHideAnim", this, &MainMenuState::KillTweensRunHideAnim);
}

void MainMenuState::Init() {
    g_instance = this;
    ShowRecord();
}

void MainMenuState::ShowRecord() {
    bestScore->text = std::to_string(GameData::Instance().GetBestScore());
    coins->text = std::to_string(GameData::Instance().GetCoins());
}

void MainMenuState::ForceUpdateLogic(float dt) {
    ZoGameState::ForceUpdateLogic(dt);
    ShowRecord();
    const bool makeWay = !IsTopState() && !PlayState::g_instance->gameplayMode;
    // Stores the new value and compares the old one, so a slide starts only on a change. Otherwise
    // the tween would be killed and restarted at every update and its ease would never play out.
    if (std::exchange(madeWay_, makeWay) == makeWay) return;
    Tween::KillAll(*content);
    Tween::LocalMoveX(*content, makeWay ? -Constants::HOR_SCROLL_TRANSITION_VALUE : 0,
                      Constants::INTERFACE_TRANSITION_TIME)
        .SetEase(Ease::OutQuart);
}

// The base class gets the press first, and what it handles does not start a round. While the menu
// is already hiding, `transitionNow_` keeps a second press from starting play again.
bool MainMenuState::OnMouseDown(float x, float y) {
    if (ZoGameState::OnMouseDown(x, y)) return true;
    if (transitionNow_) return false;
    StartPlay({x, y});
    Mavo::StatisticsManager::Instance().Report(Constants::EVENT_RUN_ENDLESS_GAME);
    return false;
}

void MainMenuState::OnPopStateOver() {
    // No press led here, so the round gets a constant position in its place, and no run event is
    // reported.
    if (runAfterResume_) StartPlay(Constants::OUT_OF_BOUNDS_POS);
}

void MainMenuState::StartPlay(Vec2 press) {
    KillTweensRunHideAnim();
    PlayState::g_instance->RunGame(press);
    // The play state is given the menu's object before the pop takes the menu off the stack.
    PlayState::g_instance->AddMainMenuAnim(Object());
    ZoStateManager::g_instance->PopState();
}

void MainMenuState::KillTweensRunHideAnim() {
    transitionNow_ = true;
    RunHideGuiTweens();
}

void MainMenuState::OnAndroidBackTouch() {
    ZoStateManager::g_instance->PushState(States::QUIT_STATE);
}

void MainMenuState::OnShopTouch() {
    Open(States::SHOP_STATE);
}

void MainMenuState::OnHatsTouch() {
    Open(States::SELECT_HAT_STATE);
}

void MainMenuState::OnChallengesTouch() {
    Open(States::SELECT_CHALLENGE_STATE);
}

void MainMenuState::OnOptionsTouch() {
    Open(States::OPTIONS_STATE);
}

// The content is not moved here: `ForceUpdateLogic` slides it out once it finds that the menu is
// no longer the top state.
void MainMenuState::Open(const char* path) {
    PlayState::g_instance->ScrollToEmptyLevel(Constants::OFFSET_RIGHT);
    ZoStateManager::g_instance->PushState(path);
}

void MainMenuState::ScrollBack() {
    PlayState::g_instance->ResetAndScrollToFirstLevel(false);
}

}  // namespace varnock
