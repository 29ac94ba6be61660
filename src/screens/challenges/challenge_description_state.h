#pragma once

#include "framework/buttons/up_down_buttons.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// The popup that tells a challenge's rule and starts its run.
class ChallengeDescriptionState : public ZoGameState {
public:
    Ref<ZoButtonUpDownIcon> buttonPlay;
    Ref<ZoButtonUpDownIcon> buttonClose;
    /// For a locked challenge, of which there are none.
    Ref<ZoButtonUpDownText> buttonTry;
    Ref<Text> header;
    Ref<Text> descriptionText;

    /// Pushes it. Challenges count from 0.
    static void Show(int number);

    void Declare(Settings& settings) override;
    void Init() override;
    void OnAndroidBackTouch() override { OnCloseTouch(); }

    void SetData(int number);
    void RunChallenge();
    void OnCloseTouch();

private:
    int number_ = 0;
};

}  // namespace varnock
