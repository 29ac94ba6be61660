#pragma once

#include "engine/draw/sprite_renderer.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// Grants a skin, charges for it and shows it off. It leads to the main menu.
class UnlockNewSkinState : public ZoGameState {
public:
    Ref<ZoGuiObject> buttonShare;
    Ref<ZoGuiObject> buttonPlay;
    Ref<GameObject> raysContainer;
    Ref<SpriteRenderer> skin;
    Ref<GameObject> container;

    /// Pushes the screen for a skin that is locked.
    static void Show(int skinId);

    void Declare(Settings& settings) override;
    void Init() override;
    /// Once, right after the push.
    void InitData(int skinId);
    void ForceUpdateLogic(float dt) override;

    void OnShareTouch();
    /// Ignored until the skin has been presented.
    void OnPlayTouch();

private:
    void OnShowSkinFinished();
    static void ChangeToMainMenuState();

    bool showed_ = false;
};

}  // namespace varnock
