/*
 * Wires the settings screen's buttons and gives it two ways out: back to the main menu, or past it
 * into the tutorial.
 */
#include "screens/dialogs/options_state.h"

#include "framework/constants.h"
#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "progress/achievements/achievements_manager.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"
#include "screens/main_menu/main_menu_state.h"
#include "screens/states.h"

namespace varnock {

void OptionsState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("buttonCredits", buttonCredits);
    settings.Require("buttonTutorial", buttonTutorial);
    settings.Require("buttonBack", buttonBack);
    settings.Require("buttonAchievements", buttonAchievements);
}

void OptionsState::Init() {
    buttonCredits->SetHandler([] { ZoStateManager::g_instance->PushState(States::CREDITS_STATE); });
    buttonTutorial->SetHandler([this] { OnTutorialTouch(); });
    buttonBack->SetHandler([this] { OnAndroidBackTouch(); });
    buttonAchievements->SetHandler([] { AchievementsManager::Instance().ShowAchievementsUI(); });
}

void OptionsState::OnAndroidBackTouch() {
    // Only this way out brings the menu back; the tutorial's hides it instead.
    MainMenuState::ScrollBack();
    Leaving::Hide(*this, Constants::INTERFACE_TRANSITION_TIME);
}

void OptionsState::OnTutorialTouch() {
    // The field is reset and scrolled while this screen is still hiding; the round starts and the
    // stack changes only after the delay.
    GameData::Instance().SetNeedShowTutorial();
    PlayState::g_instance->CompleteBowMovingTween();
    PlayState::g_instance->ResetAndScrollToFirstLevel(false);
    // Or the menu would slide back in with the field, only to vanish.
    MainMenuState::g_instance->content->SetActive(false);
    // The callback captures nothing, as its first pop removes the screen that set it up.
    Leaving::Hide(*this, Constants::INTERFACE_TRANSITION_TIME, [] {
        ZoStateManager& manager = *ZoStateManager::g_instance;
        PlayState::g_instance->RunGame(Constants::OUT_OF_BOUNDS_POS);
        // The first pop takes this screen and the second the main menu under it, so the tutorial
        // lands over the round.
        manager.PopState();
        manager.PopState();
        manager.PushState(States::TUTORIAL_ANIMATION_STATE);
    });
}

}  // namespace varnock
