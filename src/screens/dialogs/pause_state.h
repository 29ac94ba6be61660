#pragma once

#include "engine/draw/text.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// Holds the round: play on, or leave for the main menu.
class PauseState : public ZoGameState {
public:
    Ref<ZoGuiObject> continueButton;
    Ref<ZoGuiObject> exitButton;
    Ref<Text> challengeNumber;
    Ref<Text> challenge;

    void Declare(Settings& settings) override;
    void Init() override;
    void OnAndroidBackTouch() override;
    /// Shows the running challenge, numbered from 0, and its rule.
    void SetChallengeText(int number, const std::string& text);

private:
    void OnExitTouch();
};

}  // namespace varnock
