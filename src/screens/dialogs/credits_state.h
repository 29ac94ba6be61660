#pragma once

#include "engine/draw/text.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// Who made the game, and which version this is.
class CreditsState : public ZoGameState {
public:
    Ref<ZoGuiObject> buttonBack;
    Ref<Text> version;

    void Declare(Settings& settings) override;
    void Init() override;
    void OnAndroidBackTouch() override;
    /// For a template that wants the screen gone before its timer pops it.
    void OnHideEnded();
};

}  // namespace varnock
