/*
 * Shows the running challenge and offers two ways on: continuing pops this screen after its hide
 * tweens, while leaving pushes a transition state on top of it.
 */
#include "screens/dialogs/pause_state.h"

#include "framework/states/zo_state_manager.h"
#include "framework/text/zo_string_manager.h"
#include "play/state/play_state.h"
#include "screens/common/leaving.h"
#include "screens/transitions/shade_states.h"

namespace varnock {
namespace {

constexpr float PAUSE_CLOSE_TIME = 0.7f;

}  // namespace

void PauseState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("continueButton", continueButton);
    settings.Require("exitButton", exitButton);
    settings.Require("challengeNumber", challengeNumber);
    settings.Require("challenge", challenge);
}

void PauseState::Init() {
    continueButton->SetHandler([this] { OnAndroidBackTouch(); });
    exitButton->SetHandler([this] { OnExitTouch(); });
}

void PauseState::SetChallengeText(int number, const std::string& text) {
    // Challenge 0 is shown to the player as number 1.
    challengeNumber->text = fmt::format("{} {}", ZoStringManager::GetString(Strings::CHALLENGE), number + 1);
    challenge->text = text;
}

void PauseState::OnAndroidBackTouch() {
    Leaving::Hide(*this, PAUSE_CLOSE_TIME);
}

void PauseState::OnExitTouch() {
    // The field's tweens are stopped before the transition starts. This screen isn't popped here,
    // unlike when play goes on.
    PlayState::g_instance->KillTweens();
    ZoStateManager::g_instance->PushState<PauseToMainMenuTransitionState>();
}

}  // namespace varnock
