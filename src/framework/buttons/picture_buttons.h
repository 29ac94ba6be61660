#pragma once

#include "engine/draw/text.h"
#include "framework/buttons/zo_press_button.h"

namespace varnock {

/// An icon with a hit box of a fixed size and no pressed look.
class ZoButtonIcon : public ZoPressButton {
public:
    Ref<SpriteRenderer> icon;

    void Declare(Settings& settings) override;
    bool HitTestSmart(float x, float y) const override;

private:
    Fade WhatFades() const override { return {{icon}, true}; }
};

/// Its object's own sprite, which darkens while it is pressed. Silent; its box is twice the sprite's size.
class ZoFadeButton : public ZoPressButton {
public:
    void Validate() const override;
    void Select(bool pressed) override;
    bool HitTestSmart(float x, float y) const override;

private:
    void OnReleasedInside() override;
};

/// Its object's own sprite, which fires as soon as it is pressed. Its box is twice the sprite's size.
class ZoFlatButton : public ZoButtonBase {
public:
    void Validate() const override;
    bool OnMouseDown(float x, float y) override;
    bool HitTestSmart(float x, float y) const override;
};

/// A tab. It fires when pressed while it is not selected; only its owner selects it.
class ZoRadioButton : public ZoButtonBase {
public:
    Ref<SpriteRenderer> stateSelected;
    Ref<SpriteRenderer> stateDeselected;
    Ref<Text> text;

    void Declare(Settings& settings) override;
    bool OnMouseDown(float x, float y) override;
    bool HitTestSmart(float x, float y) const override;

    void Select(bool selected);
    bool IsSelected() const { return selected_; }

private:
    bool selected_ = false;
};

}  // namespace varnock
