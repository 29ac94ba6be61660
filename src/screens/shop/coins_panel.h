#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "framework/buttons/zo_gui_object.h"

namespace varnock {

/// Shows the progress record's coins.
class CoinsPanel : public ZoGuiObject {
public:
    Ref<Text> label;
    Ref<SpriteRenderer> coin;
    float animTime = 0.8f;

    void Declare(Settings& settings) override;
    void Init() override;
    void UpdateLogic(float dt) override;

    void SetValue(int value) { label->text = std::to_string(value); }
    void UpdateValue();
    /// Counts to the balance, from the one that it began with or last counted to.
    void RunChangeValueAnimation();
    /// Says that the coins don't suffice.
    void Shake();
    void Show();
    void Hide();
    void HideWithoutAnimation();

private:
    int oldCoinsValue_ = 0;
    int newCoinsValue_ = 0;
    bool animNow_ = false;
};

/// Counts down to the next free gift.
class ButtonGiftTimer : public ZoGameObject {
public:
    Ref<Text> timer;

    void Declare(Settings& settings) override;
    void Init() override { Update(); }

private:
    void Update() override;
};

}  // namespace varnock
