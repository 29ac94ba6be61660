#pragma once

#include "engine/draw/text.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// The menu over a round that is ready to play. A press beside its buttons starts that round.
class MainMenuState : public ZoGameState {
public:
    /// The menu that is on the stack, if any.
    static inline Ref<MainMenuState> g_instance;

    /// Everything that it shows. It makes way for the screens that the menu opens.
    Ref<GameObject> content;
    /// Where the photos go.
    Ref<GameObject> album;
    Ref<Text> bestScore;
    Ref<Text> coins;

    static Ref<MainMenuState> GetInstance() { return g_instance; }

    void Declare(Settings& settings) override;
    void Init() override;
    void ForceUpdateLogic(float dt) override;
    bool OnMouseDown(float x, float y) override;
    void OnAndroidBackTouch() override;
    void OnPopStateOver() override;

    void OnShopTouch();
    void OnHatsTouch();
    void OnChallengesTouch();
    void OnOptionsTouch();
    /// Takes a photo, with a flash.
    void Blink();

    /// Brings the round's first level back, for a screen that closes over the menu.
    static void ScrollBack();
    /// Play starts as soon as the screen over the menu has gone.
    void RunTutorialAfterResume() { runAfterResume_ = true; }
    void KillTweensRunHideAnim();
    /// There is nothing to do: the menu makes way by itself while the field is parked.
    void SetOutOfScreen() {}

private:
    void Open(const char* path);
    void StartPlay(Vec2 press);
    void RunPhotoAnim();
    void ShowRecord();

    bool transitionNow_ = false;
    bool runAfterResume_ = false;
    bool madeWay_ = false;
};

}  // namespace varnock
