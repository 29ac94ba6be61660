#pragma once

#include <vector>

#include "framework/buttons/zo_button_base.h"

namespace varnock {

/// A button that fires when a press that began in its box is released in its box.
class ZoPressButton : public ZoButtonBase {
public:
    void Init() override { Select(false); }
    bool OnMouseDown(float x, float y) override;
    bool OnMouseUp(float x, float y) override;
    void RunShowWithAlphaAnim(float delay) override;
    void RunHideWithAlphaAnim(float delay) override;

    /// Shows it pressed or released.
    virtual void Select(bool pressed) { selected = pressed; }
    bool IsSelected() const { return selected; }

protected:
    static constexpr float FADE_TIME = 0.3f;

    struct Fade {
        /// Empty ones are left out.
        std::vector<Ref<Graphic>> graphics;
        bool hideStopsTweens = false;
    };

    /// Clicks and calls the handler, if there is one.
    virtual void OnReleasedInside();
    /// What the alpha animations work on.
    virtual Fade WhatFades() const { return {}; }

    bool selected = false;
};

/// One with a sprite for each of its two looks.
class ZoUpDownButton : public ZoPressButton {
public:
    Ref<SpriteRenderer> stateUp;
    Ref<SpriteRenderer> stateDown;

    void Declare(Settings& settings) override;
    void Select(bool pressed) override;
    bool HitTestSmart(float x, float y) const override { return AcceptsInput() && IsOnSprite(x, y); }

protected:
    /// The local depth that puts an icon in front of the button.
    static constexpr float ICON_Z = -0.01f;

    bool IsOnSprite(float x, float y) const { return IsInBox(*stateUp, 0.5f, {x, y}); }
};

}  // namespace varnock
