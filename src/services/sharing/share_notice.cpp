/*
 * Shows a short notice built from a template, which fades in, stays, fades out and destroys its
 * own object. `Show` fills in the texts, while `Start` sets up the whole timeline at once.
 */
#include "services/sharing/share_notice.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "engine/templates/template.h"

namespace varnock::Mavo {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float STAY_SECONDS = 3;

}  // namespace

// The texts are written as soon as the template is instantiated, so it must supply both `headline`
// and `detail`.
void ShareNotice::Show(const platform::ShareSheet::Content& content, bool copied) {
    static Ref<ShareNotice> notice;
    if (notice) notice->Object().Destroy();
    notice = Template("popups/share_notice").Instantiate().GetComponent<ShareNotice>();
    notice->headline->text = copied ? "Copied to the clipboard" : "The clipboard is not available";
    notice->detail->text = content.file.empty() ? content.text : "Picture saved as " + content.file.string();
}

void ShareNotice::Declare(Settings& settings) {
    settings.Require("group", group);
    settings.Require("headline", headline);
    settings.Require("detail", detail);
}

void ShareNotice::Start() {
    const auto fade = [this](float from, float to) -> Tween& {
        return Tween::Value(*this, from, to, FADE_SECONDS, [this](float alpha) { group->alpha = alpha; })
            .IgnoreTimeScale();
    };
    fade(0, 1);
    // The delay counts from the start, not from the end of the fade-in: the notice is full from
    // 0.2 s to 3 s and gone at 3.2 s. Game time is ignored, so this also runs while the game is
    // paused.
    fade(1, 0).SetDelay(STAY_SECONDS).OnComplete(*this, [this] { Object().Destroy(); });
}

}  // namespace varnock::Mavo
