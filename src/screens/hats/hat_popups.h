#pragma once

#include <optional>

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// From the scene's `Hats`. Empty for a number that it lacks.
Sprite HatPicture(int number);

/// A popup about one hat and its rule.
class HatPopup : public ZoGameState {
public:
    Ref<ZoGuiObject> buttonPlay;
    Ref<ZoGuiObject> buttonClose;
    Ref<Text> descriptionText;

    void Declare(Settings& settings) override;
    void Init() override;
    void OnAndroidBackTouch() override { OnCloseTouch(); }
    virtual void OnPlayTouch() {}
    virtual void OnCloseTouch() = 0;
};

/// Announces a hat that has just been earned, and after it the next one, if there is one.
class HatUnlockedState : public HatPopup {
public:
    Ref<SpriteRenderer> hat;

    void Declare(Settings& settings) override;
    void Init() override;
    /// Right after the push.
    void SetNumber(int number);
    /// Wears the hat and closes.
    void OnPlayTouch() override;
    /// Ignored at first, so that a tap meant for the screen below doesn't dismiss the news.
    void OnCloseTouch() override;

private:
    int number_ = 0;
    bool showed_ = false;
};

/// Tells what a hat takes, and how far the player has got.
class CharacterDescriptionState : public HatPopup {
public:
    Ref<Text> progress;
    /// The opener chooses its sprite.
    Ref<SpriteRenderer> shape;

    void Declare(Settings& settings) override;
    /// Right after the push.
    void SetNumber(int number);
    void OnCloseTouch() override;
};

/// Shows a `HatUnlockedState` whenever the progress record asks for one. The play scene has one.
class HatAnnouncer : public Component {
private:
    void Awake() override;
    static void Announce(int hat, std::optional<float> delay);
};

}  // namespace varnock
