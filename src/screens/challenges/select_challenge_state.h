#pragma once

#include <vector>

#include "framework/buttons/up_down_buttons.h"
#include "framework/states/zo_swipable_game_state.h"
#include "framework/ui/zo_status_points.h"

namespace varnock {

/// The grid of challenges, in pages that the player swipes through.
class SelectChallengeState : public ZoSwipableGameState {
public:
    /// The whole screen, which slides in and out.
    Ref<GameObject> allContainer;
    Ref<Text> progress;
    Ref<ZoGuiObject> buttonBack;
    Ref<ZoStatusPoints> statusPoints;
    /// Holds all pages side by side.
    Ref<GameObject> buttonsLayer;

    /// Empty while no grid is open.
    static Ref<SelectChallengeState> GetInstance() { return g_instance; }

    void Declare(Settings& settings) override;
    void Init() override;
    void Cleanup() override;
    bool OnMouseDown(float x, float y) override;
    void OnMouseMove(float x, float y) override;
    bool OnMouseUp(float x, float y) override;
    void OnAndroidBackTouch() override { GoMainMenu(); }

    /// Puts the screen in its place at once.
    void CompleteShowTweens();
    void OnChallengeTouch(int challengeNumber);
    void OnBackTouch() { GoMainMenu(); }
    void GoMainMenu();

private:
    void AddButton(int number);
    void SetCurrentScreen(int screen);
    void SetCurrentScreenWithAnim(int screen);
    /// The pages left of the current one would cross the window while the screen slides.
    void HideLeftButtons();
    void ShowLeftButtons();

    static inline Ref<SelectChallengeState> g_instance;
    /// The page shown. It outlives the screen, and is -1 before the first opening.
    static inline int currentScreen_ = -1;

    std::vector<Ref<ZoButtonChallenge>> buttons_;
    bool hidding_ = false;

    // The drag.
    bool scrolling_ = false;
    float touchPoint_ = 0;
    float oldLayerX_ = 0;
    int mouseDownScreen_ = 0;
};

}  // namespace varnock
