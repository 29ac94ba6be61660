#pragma once

#include "framework/states/zo_game_state.h"

namespace varnock {

/// The play scene's first state. It lets the scene settle for a frame, then starts the current round.
class PreloaderState : public ZoGameState {
public:
    /// Replaces every screen by a new play state, at the start of the current round.
    static void StartCurrentRound();

    void UpdateLogic(float dt) override;

private:
    int counter_ = 0;
};

}  // namespace varnock
