/*
 * Starts the tweens that scale a panel or fade it in. PopIn clears the panel's running tweens
 * first, while each component keeps its own latest tween and kills it before the next.
 */
#include "framework/ui/popup_effects.h"

#include "engine/templates/settings.h"

namespace varnock {

void PopIn(GameObject& panel) {
    Tween::KillAll(panel);
    panel.SetLocalScale(POP_SCALE);
    Tween::Scale(panel, 1, POP_SECONDS).SetEase(Ease::InBounce).IgnoreTimeScale();
}

void CloseAin_ScaleChange::Declare(Settings& settings) {
    settings.Add("lowScaleFactor", lowScaleFactor);
    settings.Add("time", time);
}

void CloseAin_ScaleChange::SetScale(float from, float to) {
    // Showing and hiding both come through here, so a quick toggle would otherwise leave two
    // tweens pulling one scale in opposite directions.
    if (tween_) tween_->Kill();
    Object().SetLocalScale(from);
    tween_ = Tween::Scale(Object(), to, time);
}

void CloseAni_FadeIn::Declare(Settings& settings) {
    settings.Add("lowAlpha", lowAlpha);
    settings.Add("time", time);
}

void CloseAni_FadeIn::Awake() {
    group_ = Object().GetComponent<CanvasGroup>();
    if (!group_) group_ = Object().AddComponent<CanvasGroup>();
}

void CloseAni_FadeIn::OnEnable() {
    if (!group_) return;
    if (tween_) tween_->Kill();
    group_->alpha = lowAlpha;
    tween_ =
        Tween::Value(*group_, lowAlpha, 1, time, [group = group_](float alpha) { group->alpha = alpha; });
}

}  // namespace varnock
