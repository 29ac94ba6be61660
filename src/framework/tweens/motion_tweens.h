#pragma once

#include "engine/motion/tween.h"
#include "framework/tweens/gui_tween.h"

// Screens' pieces that slide, grow and turn. A show tween puts its object at the start at once, also when it
// has a delay.

namespace varnock {

/// The timing that these tweens share.
struct TweenTiming {
    Ease ease;
    float delay = 0;
    float duration = 0.3f;

    void Declare(Settings& settings);
    void ApplyTo(Tween& tween) const { tween.SetDelay(delay).SetEase(ease); }
};

class ZoAnimatorShowPosition : public ZoShowGuiTweenBase {
public:
    float startPositionX = 0, startPositionY = 0, endPositionX = 0, endPositionY = 0;
    TweenTiming timing{Ease::OutCirc};

    void Declare(Settings& settings) override;
    void Run() override;
};

class ZoAnimatorHidePosition : public ZoHideGuiTweenBase {
public:
    float endPositionX = 0, endPositionY = 0;
    TweenTiming timing{Ease::InCirc};

    void Declare(Settings& settings) override;
    void Run() override;
};

class ZoAnimatorShowRotation : public ZoShowGuiTweenBase {
public:
    float startRotation = 0;
    /// How far it turns from the start.
    float endRotation = 360;
    TweenTiming timing{Ease::OutCirc};

    void Declare(Settings& settings) override;
    void Run() override;
};

class ZoAnimatorShowScale : public ZoShowGuiTweenBase {
public:
    float startScale = 0, endScale = 1;
    TweenTiming timing{Ease::OutBack};

    void Declare(Settings& settings) override;
    void Run() override;
};

class ZoAnimatorHideScale : public ZoHideGuiTweenBase {
public:
    float endScale = 0;
    TweenTiming timing{Ease::InCirc};

    void Declare(Settings& settings) override;
    void Run() override;
};

class ZoAnimatorShowScaleY : public ZoShowGuiTweenBase {
public:
    float startScaleY = 0, endScaleY = 1;
    TweenTiming timing{Ease::OutBack};

    void Declare(Settings& settings) override;
    void Run() override;
};

class ZoAnimatorHideScaleY : public ZoHideGuiTweenBase {
public:
    float endScaleY = 0;
    TweenTiming timing{Ease::InCirc};

    void Declare(Settings& settings) override;
    void Run() override;
};

}  // namespace varnock
