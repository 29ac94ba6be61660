#pragma once

#include <string>

#include "engine/draw/sprite_renderer.h"
#include "framework/constants.h"
#include "framework/states/zo_game_state.h"

// White sheets that hide a change of screens. Push them with `PushState<T>()`.

namespace varnock {

/// Fades a white sheet away, then pops itself.
class ShadeOutState : public ZoGameState {
public:
    void Init() override;
    void UpdateLogic(float dt) override;

    /// Starts the fade again, with that length.
    void SetTransitionTime(float tm);

private:
    Ref<SpriteRenderer> white_;
    bool faded_ = false;
};

/// Fades a white sheet in, then calls `OnEndShow`, which rebuilds the stack behind it.
class CoveringState : public ZoGameState {
public:
    void Init() override;

    /// The fade-in starts inside the push, so this changes only how long `Uncover` takes.
    void SetTransitionTime(float tm) { transitionTime_ = tm; }

protected:
    explicit CoveringState(float transitionTime = Constants::TRANSITION_TIME)
        : transitionTime_(transitionTime) {}

    virtual void OnEndShow() = 0;
    /// Pushes the fade-out. For the end of `OnEndShow`, when this state has been popped already.
    void Uncover() const;

private:
    float transitionTime_;
};

/// Restarts the current round behind the main menu.
class PauseToMainMenuTransitionState : public CoveringState {
private:
    void OnEndShow() override;
};

/// Replaces all screens by one, which then shows at once.
class ShadeInNoShadeOutState : public CoveringState {
public:
    void SetNextState(std::string next) { nextStateResourceName_ = std::move(next); }

private:
    void OnEndShow() override;

    std::string nextStateResourceName_;
};

}  // namespace varnock
