#pragma once

#include "framework/tweens/gui_tween.h"

// Screens' pieces that fade in and out.

namespace varnock {

class Graphic;

/// Fades a graphic in from `startAlpha`, which it has at once.
class ZoShowAlphaBase : public ZoShowGuiTweenBase {
public:
    float startAlpha = 0, endAlpha = 1, delay = 0, duration = 0.3f;

    void Declare(Settings& settings) override;

protected:
    void FadeIn(Ref<Graphic> graphic) const;
};

class ZoAnimatorShowSpriteAlpha : public ZoShowAlphaBase {
public:
    void Run() override;
};

class ZoAnimatorShowTextAlpha : public ZoShowAlphaBase {
public:
    void Run() override;
};

class ZoAnimatorHideSpriteAlpha : public ZoHideGuiTweenBase {
public:
    float delay = 0, duration = 0.3f, endValue = 0;

    void Declare(Settings& settings) override;
    void Run() override;
};

/// Also ends the text's blinking.
class ZoAnimatorHideTextAlpha : public ZoHideGuiTweenBase {
public:
    float delay = 0, duration = 0.3f;

    void Declare(Settings& settings) override;
    void Run() override;
};

/// Has the sprite button on its object fade itself in.
class ZoAnimatorShowButtonAlpha : public ZoShowGuiTweenBase {
public:
    float delay = 0;

    void Declare(Settings& settings) override;
    void Run() override;
};

class ZoAnimatorHideButtonAlpha : public ZoHideGuiTweenBase {
public:
    float delay = 0;

    void Declare(Settings& settings) override;
    void Run() override;
};

}  // namespace varnock
