/*
 * Implements the press that fires on release, and the alpha animations for showing and hiding a
 * button. OnMouseDown selects the button, and OnMouseUp acts only on a selected one, so a release
 * without its own press is ignored.
 */
#include "framework/buttons/zo_press_button.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

constexpr float HIDE_LAG = 0.1f;

}  // namespace

bool ZoPressButton::OnMouseDown(float x, float y) {
    if (!HitTestSmart(x, y)) return false;
    Select(true);
    return true;
}

bool ZoPressButton::OnMouseUp(float x, float y) {
    if (!selected) return false;
    const bool inside = HitTestSmart(x, y);
    if (inside) OnReleasedInside();
    // The handler may have destroyed the button. A release outside also ends here, with the look
    // restored and nothing fired.
    if (!IsDestroyed()) Select(false);
    return inside;
}

void ZoPressButton::OnReleasedInside() {
    if (callback) PlayClick();
    Fire();
}

void ZoPressButton::RunShowWithAlphaAnim(float delay) {
    for (const Ref<Graphic>& graphic : WhatFades().graphics) {
        if (!graphic) continue;
        // Starts from transparent white, which replaces any tint the graphic had.
        graphic->color = {1, 1, 1, 0};
        Tween::Fade(*graphic, 1, FADE_TIME).SetDelay(delay);
    }
}

void ZoPressButton::RunHideWithAlphaAnim(float delay) {
    const Fade fade = WhatFades();
    for (const Ref<Graphic>& graphic : fade.graphics) {
        if (!graphic) continue;
        // Otherwise a show animation still running would work against this one.
        if (fade.hideStopsTweens) Tween::KillAll(*graphic);
        // With a delay of 0.2 the fade begins at 0.3 seconds and ends at 0.6.
        Tween::Fade(*graphic, 0, FADE_TIME).SetDelay(delay + HIDE_LAG);
    }
}

void ZoUpDownButton::Declare(Settings& settings) {
    ZoPressButton::Declare(settings);
    settings.Require("stateUp", stateUp);
    settings.Require("stateDown", stateDown);
}

void ZoUpDownButton::Select(bool pressed) {
    selected = pressed;
    stateUp->SetEnabled(!pressed);
    stateDown->SetEnabled(pressed);
}

}  // namespace varnock
