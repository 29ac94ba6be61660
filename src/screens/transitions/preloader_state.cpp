/*
 * Counts logic updates and, on the second, swaps the screens for a play state.
 */
#include "screens/transitions/preloader_state.h"

#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "screens/states.h"

namespace varnock {

void PreloaderState::UpdateLogic(float) {
    // Equality keeps later updates from starting the round again.
    if (++counter_ == 2) StartCurrentRound();
}

void PreloaderState::StartCurrentRound() {
    PlayState::SetEndlessInitType();
    // The level loads only if the change succeeded.
    if (ZoStateManager::g_instance->ChangeState(States::PLAY_STATE))
        PlayState::GetInstance()->LoadNextRoundFirstLevel(false);
}

}  // namespace varnock
