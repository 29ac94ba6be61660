#pragma once

#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// The main menu's settings. Its sound and vibration switches work by themselves.
class OptionsState : public ZoGameState {
public:
    Ref<ZoGuiObject> buttonCredits;
    Ref<ZoGuiObject> buttonTutorial;
    Ref<ZoGuiObject> buttonBack;
    Ref<ZoGuiObject> buttonAchievements;

    void Declare(Settings& settings) override;
    void Init() override;
    void OnAndroidBackTouch() override;

private:
    /// Leaves the main menu too, for the tutorial over a fresh round.
    void OnTutorialTouch();
};

}  // namespace varnock
