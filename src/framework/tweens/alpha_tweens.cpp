/*
 * Each Run finds a component on its own object and starts a fade on it, or asks a ZoGuiObject to
 * fade itself. The sprite and text tweens share FadeIn and FadeOut, which do nothing for a null
 * graphic, since the lookup has already logged the error. Run only sets the fade going and does
 * not wait for it.
 */
#include "framework/tweens/alpha_tweens.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/tweens/attention_tweens.h"
#include "framework/tweens/own_graphic.h"

namespace varnock {
namespace {

void FadeOut(Ref<Graphic> graphic, float alpha, float delay, float duration) {
    if (!graphic) return;
    // A show fade may still be running or waiting for its delay, and would pull the alpha back up.
    // No start alpha is set here, so the hide goes on from what is visible.
    Tween::KillAll(*graphic);
    Tween::Fade(*graphic, alpha, duration).SetDelay(delay).SetEase(Ease::Linear);
}

Ref<ZoGuiObject> OwnGuiObject(const Component& tween) {
    const Ref<ZoGuiObject> object = tween.Object().GetComponent<ZoGuiObject>();
    if (!object) Log::Error("it can be attached only to ZoGuiObject");
    return object;
}

}  // namespace

void ZoShowAlphaBase::Declare(Settings& settings) {
    settings.Add("startAlpha", startAlpha);
    settings.Add("endAlpha", endAlpha);
    settings.Add("delay", delay);
    settings.Add("duration", duration);
}

void ZoShowAlphaBase::FadeIn(Ref<Graphic> graphic) const {
    if (!graphic) return;
    // Set before the tween is made, so that with a delay of 0.5 the graphic does not stand at its
    // old alpha for half a second first.
    graphic->color.a = startAlpha;
    Tween::Fade(*graphic, endAlpha, duration).SetDelay(delay).SetEase(Ease::Linear);
}

void ZoAnimatorShowSpriteAlpha::Run() {
    FadeIn(OwnSprite(*this));
}

void ZoAnimatorShowTextAlpha::Run() {
    FadeIn(OwnText(*this));
}

void ZoAnimatorHideSpriteAlpha::Declare(Settings& settings) {
    settings.Add("delay", delay);
    settings.Add("duration", duration);
    settings.Add("endValue", endValue);
}

void ZoAnimatorHideSpriteAlpha::Run() {
    FadeOut(OwnSprite(*this), endValue, delay, duration);
}

void ZoAnimatorHideTextAlpha::Declare(Settings& settings) {
    settings.Add("delay", delay);
    settings.Add("duration", duration);
}

void ZoAnimatorHideTextAlpha::Run() {
    FadeOut(OwnText(*this), 0, delay, duration);
    // The blinkers write the colour from their own Update and not through a Tween, so the KillAll
    // in FadeOut does not stop them. Left in place, they would keep overwriting the alpha during
    // the fade.
    if (const auto blinker = Object().GetComponent<ZoAnimatorShowTextColorBlinking>()) blinker->Remove();
    if (const auto blinker = Object().GetComponent<ZoAnimatorTextAlphaBlinker>()) blinker->Remove();
}

void ZoAnimatorShowButtonAlpha::Declare(Settings& settings) {
    settings.Add("delay", delay);
}

void ZoAnimatorShowButtonAlpha::Run() {
    if (const Ref<ZoGuiObject> button = OwnGuiObject(*this)) button->RunShowWithAlphaAnim(delay);
}

void ZoAnimatorHideButtonAlpha::Declare(Settings& settings) {
    settings.Add("delay", delay);
}

void ZoAnimatorHideButtonAlpha::Run() {
    if (const Ref<ZoGuiObject> button = OwnGuiObject(*this)) button->RunHideWithAlphaAnim(delay);
}

}  // namespace varnock
