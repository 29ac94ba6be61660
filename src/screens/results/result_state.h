#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// What the win and the lose screen share: a panel that slides in over the parked field, and the ways back
/// into a round or out to the menu.
class ResultState : public ZoGameState {
public:
    Ref<GameObject> container;
    Ref<Button> btnBackMain;
    Ref<Button> btnRestart;

    void Declare(Settings& settings) override;
    void UpdateLogic(float dt) override;

    /// Plays the same round again.
    void OnRestartTouch();

protected:
    /// How long after the screen appears a newly earned hat is announced.
    static constexpr float HAT_DELAY = 1.5f;

    /// From the side that the camera travels to.
    Tween& SlideIn(float duration);
    /// Plays the screen's jingle and counts a game towards the next interstitial.
    static void Announce(const AudioClip& jingle);
    void WireSharedButtons();

    /// Closes the screen to input. False when it is leaving already, so that no way out is taken twice.
    bool BeginLeaving();
    bool IsLeaving() const { return leaving_; }
    void BackMain();
    /// Slides the panel off to one side (1 or -1), then runs `then` as by `WhenOnTop`.
    void SlideOut(float side, std::function<void()> then);
    /// Slides out, starts play and pops the screen.
    void SlideOutIntoPlay();
    /// Runs it now, or once the screen above this one has gone: it may then pop the top state.
    void WhenOnTop(std::function<void()> action);

private:
    std::function<void()> dueOnTop_;
    bool leaving_ = false;
};

}  // namespace varnock
