/*
 * Plays a banner through tweens alone, started from `Awake`, with no update method. Each kind of
 * banner picks its text, the object that unfolds and the ease of its fade-out, and hands them to
 * `Show`. The end of the backdrop's fade destroys the whole object, so whatever a banner adds must
 * be finished by then.
 */
#include "screens/messages/challenge_banners.h"

#include "engine/core/display.h"
#include "engine/scene/game_object.h"
#include "engine/templates/settings.h"
#include "framework/text/zo_string_manager.h"

namespace varnock {
namespace {

constexpr float BANNER_FADE_TIME = 0.3f;
constexpr float BANNER_GROW_TIME = 0.4f;
constexpr float BANNER_HOLD_TIME = 2.2f;
/// In logical units.
constexpr float WIDEST_TEXT = 800;

}  // namespace

void ChallengeBanner::Declare(Settings& settings) {
    settings.Require("text", text);
    settings.Require("back", back);
}

void ChallengeBanner::Show(std::string_view key, GameObject& unfolding, Ease fadeOut) {
    text->text = ZoStringManager::GetString(key);
    const float width = text->MeasuredWidth() * Display::LogicalPerPictureUnit().x;
    // Only a text that is too wide is scaled: at 1000 logical units it gets 0.8, while one of 600
    // keeps its size.
    if (width > WIDEST_TEXT) text->Object().SetLocalScale(WIDEST_TEXT / width);

    // Starts flat at full width, so only the height grows.
    unfolding.SetLocalScale({1, 0});
    Tween::ScaleY(unfolding, 1, BANNER_GROW_TIME);
    FadeInAndOut(*text, fadeOut);
    FadeInAndOut(*back, fadeOut).OnComplete(*this, [this] { Object().Destroy(); });
}

Tween& ChallengeBanner::FadeInAndOut(Graphic& graphic, Ease fadeOut) {
    graphic.color.a = 0;
    Tween::Fade(graphic, 1, BANNER_FADE_TIME);
    // Both fades are set up at once but do not overlap: the first ends at 0.3 seconds and this one
    // starts at 2.2. Since this one is returned, a caller's `OnComplete` runs when the graphic has
    // vanished.
    return Tween::Fade(graphic, 0, BANNER_FADE_TIME).SetDelay(BANNER_HOLD_TIME).SetEase(fadeOut);
}

// The whole object unfolds here, whereas the failed banner unfolds only its `line`.
void MessageCompletedController::Awake() {
    Show(Strings::CHALLENGE_COMPLETED, Object(), Ease::OutQuad);
}

void MessageFailedController::Declare(Settings& settings) {
    ChallengeBanner::Declare(settings);
    settings.Require("round", round);
    settings.Require("line", line);
}

void MessageFailedController::Awake() {
    Show(Strings::CHALLENGE_FAILED, *line, Ease::Linear);
    FadeInAndOut(*round, Ease::Linear);
    // The badge grows from a point in both directions, in the same time as the line unfolds.
    round->Object().SetLocalScale(0);
    Tween::Scale(round->Object(), 1, BANNER_GROW_TIME);
}

}  // namespace varnock
