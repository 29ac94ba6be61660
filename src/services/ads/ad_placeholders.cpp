/*
 * Puts the ad kit's current full-screen ad and banner on screen as placeholder widgets. Both
 * components read the kit's state anew in LateUpdate and keep no copy of the ad, while showing and
 * hiding the card follows the kit's fullScreenChanged signal. The player's input goes back to the
 * kit or to the network's client, so the kit alone decides what is shown.
 */
#include "services/ads/ad_placeholders.h"

#include <cmath>

#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/templates/settings.h"
#include "platform/ads/ad_kit.h"

namespace varnock::Mavo {
namespace {

using platform::AdKit;

/// The corner or the middle of an edge, with -1 and 1 for the window's sides.
Vec2 AnchorOf(BannerAdPosition position) {
    using enum BannerAdPosition;
    const bool top = position == Top || position == TopLeft || position == TopRight;
    const bool left = position == TopLeft || position == BottomLeft;
    const bool right = position == TopRight || position == BottomRight;
    // Subtracting the flags gives -1, 0 or 1: TopLeft becomes (-1, 1) and the middle of the bottom
    // edge (0, -1).
    return {right - left, top ? 1 : -1};
}

}  // namespace

void AdCard::Declare(Settings& settings) {
    settings.Require("card", card);
    settings.Require("source", source);
    settings.Require("countdown", countdown);
    settings.Require("progress", progress);
    settings.Require("videoText", videoText);
    settings.Require("interstitialText", interstitialText);
    settings.Operation("Close", this, &AdCard::Close);
}

void AdCard::Awake() {
    AdKit::Instance().fullScreenChanged.Connect(*this, [this](bool shown) { SetShown(shown); });
}

void AdCard::SetShown(bool shown) {
    card->SetActive(shown);
    // The scale is saved before it is set to 0, so a game that was already slowed or paused comes
    // back as it was.
    if (shown) timeScaleBefore_ = Time::scale;
    Time::scale = shown ? 0 : timeScaleBefore_;
}

void AdCard::LateUpdate() {
    const auto& ad = AdKit::Instance().FullScreenAd();
    if (!ad) return;
    source->text = fmt::format("{}  {}", EnumName(ad->network), ad->unit);
    const std::string& pattern = ad->kind == AdKind::Rewarded ? videoText : interstitialText;
    // Rounding up shows 1 while 0.2 seconds are left, and 0 only at the end. The pattern comes
    // from settings, so it is checked at run time, and a malformed one throws.
    countdown->text = fmt::format(fmt::runtime(pattern), std::ceil(ad->secondsLeft));
    // Runs from 0 to 1: with a quarter of the time left, the bar stands at 0.75.
    progress->value = 1 - ad->secondsLeft / AdKit::SHOW_SECONDS;
}

void AdCard::Close() {
    AdKit::Instance().CloseFullScreenAd();
}

void AdBanner::Declare(Settings& settings) {
    settings.Require("strip", strip);
    settings.Require("source", source);
    settings.Operation("Tap", this, &AdBanner::Tap);
}

void AdBanner::LateUpdate() {
    const auto banner = AdKit::Instance().Banner();
    strip->Object().SetActive(banner.has_value());
    if (!banner) return;
    source->text = EnumName(banner->network);
    // The height must be set before the position, which is worked out from the strip's size.
    strip->size.y = AdKit::BANNER_HEIGHT;
    // Half the difference in size puts the strip's edge on the window's edge. In a window 100
    // wide, a strip 40 wide is centred at 30 from the middle and so ends at 50.
    strip->Object().SetLocalPosition(AnchorOf(banner->position) *
                                     (Display::LOGICAL_SIZE - strip->UnscaledSize()) / 2.0f);
}

void AdBanner::Tap() {
    if (const auto banner = AdKit::Instance().Banner())
        AdKit::Instance().Client(banner->network).Close(AdKind::Banner);
}

}  // namespace varnock::Mavo
