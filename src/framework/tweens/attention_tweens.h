#pragma once

#include "engine/draw/text.h"
#include "framework/tweens/gui_tween.h"

// Pieces that blink or pulse for as long as they are shown.

namespace varnock {

/// Switches its text between two colours, the second one first.
class ZoAnimatorShowTextColorBlinking : public ZoShowGuiTweenBase {
public:
    Color color1 = WHITE, color2 = WHITE;
    float delay = 0, frequencyTime = 0.3f;

    void Declare(Settings& settings) override;
    void Run() override { text_ = Object().GetComponent<Text>(); }

private:
    void Update() override;

    Ref<Text> text_;
    float liveTime_ = 0;
    bool started_ = false;
    bool showsSecond_ = false;
};

/// Swings its text's alpha between 0 and 1, starting at 0.
class ZoAnimatorTextAlphaBlinker : public ZoShowGuiTweenBase {
public:
    /// In radians per second.
    float speed = 4;
    float delay = 0;

    void Declare(Settings& settings) override;
    void Run() override;

private:
    void Update() override;

    Ref<Text> text_;
    float phase_ = 0;
};

/// Throbs briefly every now and then.
class ZoAnimatorShowScaleHint : public ZoShowGuiTweenBase {
public:
    void StartAnim();
    void StopAnim();

private:
    void Awake() override { originalScale_ = Object().LocalScale().x; }
    void Update() override;

    float liveTime_ = 0;
    float delay_ = 2;
    bool anim_ = false;
    float originalScale_ = 1;
};

/// Throbs without a rest, around a scale of 1.7 whatever its own was.
class ZoAnimatorShowScaleVideoButton : public ZoShowGuiTweenBase {
private:
    void Update() override;

    float liveTime_ = 0;
};

}  // namespace varnock
