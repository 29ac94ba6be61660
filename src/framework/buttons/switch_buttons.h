/*
 * Declares a switch whose base class owns the icons and the press sequence, and leaves reading and
 * changing the setting to its subclasses.
 */
#pragma once

#include "framework/buttons/zo_press_button.h"

namespace varnock {

/// A button with an "on" and an "off" icon that each press flips. It ignores `inputEnabled`.
class ZoSwitchButton : public ZoUpDownButton {
public:
    void Init() override;
    bool HitTestSmart(float x, float y) const override { return IsOnSprite(x, y); }

protected:
    // Read by Init to choose the first icon; later flips go by the icon that is showing.
    virtual bool IsSavedOn() const = 0;
    virtual void Toggle() = 0;
    void FlipIcons() { ShowIcon(!iconOn->IsEnabled()); }

    Ref<SpriteRenderer> iconOn;
    Ref<SpriteRenderer> iconOff;

private:
    void OnReleasedInside() override;
    // Only the visible icon takes part, so a show animation does not recolour the hidden one.
    Fade WhatFades() const override { return {{stateUp, stateDown, iconOn->IsEnabled() ? iconOn : iconOff}}; }
    void ShowIcon(bool on);
};

class ZoButtonSound : public ZoSwitchButton {
public:
    void Declare(Settings& settings) override;
    // Can be called without a press, in which case neither the click nor the handler runs.
    void ToggleSound();

private:
    bool IsSavedOn() const override;
    void Toggle() override { ToggleSound(); }
};

class ZoButtonVibration : public ZoSwitchButton {
public:
    void Declare(Settings& settings) override;
    void ToggleVibration();

private:
    bool IsSavedOn() const override;
    void Toggle() override { ToggleVibration(); }
};

}  // namespace varnock
