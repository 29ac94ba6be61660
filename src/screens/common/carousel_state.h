#pragma once

#include <vector>

#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_swipable_game_state.h"

namespace varnock {

/// A strip of things to wear, which follows the finger, coasts and stops with one of them enlarged in the
/// middle. Lengths are in logical units.
class CarouselState : public ZoSwipableGameState {
public:
    Ref<GameObject> allContainer;
    /// The icons' parent, in the logical space. Its x is the strip's position.
    Ref<GameObject> layer;
    /// One of these two shows: the first for an unlocked icon, the second for a locked one.
    Ref<ZoGuiObject> buttonPlay;
    Ref<ZoGuiObject> buttonLock;
    Ref<ZoGuiObject> buttonBack;

    void Declare(Settings& settings) override;
    bool OnMouseDown(float x, float y) override;
    void OnMouseMove(float x, float y) override;
    bool OnMouseUp(float x, float y) override;
    void UpdateLogic(float dt) override;
    void OnAndroidBackTouch() override { GoMainMenu(); }

    int CurrentIcon() const { return currentIcon_; }
    /// Glides to that icon.
    void SetCurrentIconWithAnim(int i);
    /// Makes it the current one without moving the strip.
    void SetCurrentBall(int i);
    /// Wears the current one and closes.
    void OnPlayTouch();
    virtual void GoMainMenu();

protected:
    struct Measures {
        float iconsDistanceX;
        float minBallScale;
        float maxBallScale;
        /// Of an icon's scale, per second.
        float growth;
        /// How far from its place the strip starts.
        float introOffset;
    };

    struct Icon {
        Ref<GameObject> object;
        bool unlocked;
    };

    static constexpr float INTRO_TIME = 0.7f;

    explicit CarouselState(const Measures& measures) : measures_(measures) {}

    /// An empty object at the strip's end, for the caller to put pictures on.
    GameObject& AddIcon(bool unlocked);
    /// Once the icons are there: wires the buttons and runs the strip in, to stop on `current`.
    void ShowStrip(int current, bool fromLeft);
    /// Fades the strip out and leaves it deaf.
    void HideStrip(float duration);
    /// For the current icon, which is in range.
    virtual void ShowLock(bool locked);
    virtual void Wear(int icon) = 0;
    const std::vector<Icon>& Icons() const { return icons_; }
    /// Neither running in nor closing.
    bool IsStripLive() const { return !showing_ && !hidding_; }

private:
    float PlaceOf(int icon) const { return static_cast<float>(icon) * -measures_.iconsDistanceX; }
    float StripX() const { return layer->LocalPosition().x; }
    void CalcButtonsVisible();
    void Coast(float dt);
    void OnUpdateLayerPos();
    void ResizeIcons(float dt);

    const Measures measures_;
    std::vector<Icon> icons_;
    int currentIcon_ = 0;
    float touchPoint_ = 0;
    float oldLayerX_ = 0;
    float speedX_ = 0;
    bool scrolling_ = false;
    bool showing_ = true;
    bool hidding_ = false;
};

}  // namespace varnock
