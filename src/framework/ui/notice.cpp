/*
 * Drives a notice's alpha and its panel's scale from one tweened value. Enabling the object runs
 * it from 0 to 1 and then lets presses through; Close runs it back to 0, deactivates the object
 * and then invokes onClosed.
 */
#include "framework/ui/notice.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

constexpr float NOTICE_TIME = 0.25f;
constexpr float NOTICE_HIDDEN_SCALE = 0.7f;

}  // namespace

void Notice::Declare(Settings& settings) {
    settings.Require("panel", panel);
    settings.Add("onClosed", onClosed);
    settings.Operation("Close", this, &Notice::Close);
}

void Notice::Validate() const {
    if (!Object().GetComponent<CanvasGroup>()) throw ContentError("a notice needs a CanvasGroup");
}

void Notice::OnEnable() {
    Animate(0, 1, [this] { Object().GetComponent<CanvasGroup>()->interactable = true; });
}

void Notice::Close() {
    Animate(1, 0, [this] {
        Object().SetActive(false);
        onClosed.Invoke();
    });
}

void Notice::Animate(float fromAlpha, float toAlpha, std::function<void()> done) {
    const Ref<CanvasGroup> group = Object().GetComponent<CanvasGroup>();
    // Alpha follows the linear tween as it is. OutBack is applied here to the scale alone, which
    // starts at 0.7 and overshoots 1 before it settles.
    const auto show = [this, group](float alpha) {
        group->alpha = alpha;
        panel->SetLocalScale(glm::mix(NOTICE_HIDDEN_SCALE, 1.0f, Eased(Ease::OutBack, alpha)));
    };
    group->interactable = false;
    show(fromAlpha);
    // A Close during the opening replaces that tween, so two never write the same alpha.
    Tween::KillAll(*this);
    Tween::Value(*this, fromAlpha, toAlpha, NOTICE_TIME, show)
        .SetEase(Ease::Linear)
        .IgnoreTimeScale()
        .OnComplete(*this, std::move(done));
}

}  // namespace varnock
