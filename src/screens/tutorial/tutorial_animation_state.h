#pragma once

#include "engine/draw/sprite_renderer.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_game_state.h"
#include "framework/ui/zo_frame_animation.h"

namespace varnock {

/// Shows a shot over and over: a hand draws the bow, aims and lets go, and the arrow cuts a rope.
class TutorialAnimationState : public ZoGameState {
public:
    Ref<ZoGuiObject> continueButton;
    Ref<ZoFrameAnimation> bow;
    Ref<SpriteRenderer> hand;
    Ref<SpriteRenderer> touchCircle;
    Ref<SpriteRenderer> aimingArrow;
    Ref<SpriteRenderer> arrow;
    Ref<SpriteRenderer> splash;
    /// The target on its rope, and the two pieces that the cut leaves.
    Ref<SpriteRenderer> hangman;
    Ref<SpriteRenderer> hangmanSaved;
    Ref<SpriteRenderer> ropeTop;

    void Declare(Settings& settings) override;
    void Init() override;
    void OnOutsideModalTouch() override;
    /// Plays the demonstration and schedules its repeat. The template makes the first call.
    void RunAnimation();

private:
    void ResetPieces();
    void AnimatePress();
    void AnimateAim();
    void AnimateShot();
    void AnimateCut();
    void ShowRopeCut(bool cut);

    Ref<ZoTimer> nextAnimTimer_;
};

}  // namespace varnock
