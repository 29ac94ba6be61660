#pragma once

#include "engine/motion/tween.h"
#include "engine/widgets/canvas.h"

namespace varnock {

/// The scale from which a dialog's panel pops in, and the real seconds that takes.
inline constexpr float POP_SCALE = 0.5f;
inline constexpr float POP_SECONDS = 0.12f;

/// Bounces a dialog's panel up to its full size, also while game time stands still.
void PopIn(GameObject& panel);

/// Grows its object whenever that is shown.
class CloseAin_ScaleChange : public Component {
public:
    float lowScaleFactor = 0.5f;
    float time = 0.4f;

    void Declare(Settings& settings) override;

private:
    void OnEnable() override { SetScale(lowScaleFactor, 1); }
    void OnDisable() override { SetScale(1, lowScaleFactor); }

    void SetScale(float from, float to);

    Ref<Tween> tween_;
};

/// Fades its object in whenever that is shown.
class CloseAni_FadeIn : public Component {
public:
    float lowAlpha = 0.3f;
    float time = 0.4f;

    void Declare(Settings& settings) override;

private:
    void Awake() override;
    void OnEnable() override;

    Ref<CanvasGroup> group_;
    Ref<Tween> tween_;
};

}  // namespace varnock
