/*
 * Runs a button through a cycle of countdown, reveal and a single firing. Init hides the icon and
 * blocks input, CheckTimer rewrites the clock until no time is left, and the reveal then swaps the
 * clock for the icon. Another round needs another Init.
 */
#include "framework/buttons/zo_button_coins_for_ads.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/text/clock_text.h"
#include "progress/record/game_data.h"

namespace varnock {
namespace {

constexpr float ICON_DELAY = 0.2f;

TimeSpan TimeLeft() {
    return GameData::GetInstance().GetNextCoinsForAdsTimeDelta();
}

}  // namespace

void ZoButtonCoinsForAds::Declare(Settings& settings) {
    ZoButtonUpDownIcon::Declare(settings);
    settings.Require("timer", timer);
}

void ZoButtonCoinsForAds::Validate() const {
    // The parent class allows a missing icon, but the code here uses it unchecked.
    if (!icon) throw ContentError("the video reward's button needs an icon");
}

void ZoButtonCoinsForAds::Init() {
    ZoButtonUpDownIcon::Init();
    timer->text = ClockText(TimeLeft());
    icon->Object().SetActive(false);
    timer->Object().SetActive(true);
    inputEnabled = false;
    revealBegun_ = false;
}

void ZoButtonCoinsForAds::CheckTimer(float) {
    if (!timer->IsActive()) return;
    if (const TimeSpan left = TimeLeft(); left > TimeSpan::zero()) {
        timer->text = ClockText(left);
    } else if (!revealBegun_) {
        ShowCoinsForAdsHideTimer();
    }
}

void ZoButtonCoinsForAds::ShowCoinsForAdsHideTimer() {
    revealBegun_ = true;
    Tween::Fade(*timer, 0, FADE_TIME);
    icon->Object().SetActive(true);
    // Input opens only when the icon has fully appeared, 0.2 + 0.3 = 0.5 seconds after the reveal
    // begins.
    Tween::Fade(*icon, 1, FADE_TIME).SetDelay(ICON_DELAY).OnComplete(*this, [this] { inputEnabled = true; });
}

void ZoButtonCoinsForAds::OnReleasedInside() {
    // Done before the handler runs, as it may destroy the button. Without a handler the button
    // stays usable.
    if (callback) inputEnabled = false;
    ZoButtonUpDownIcon::OnReleasedInside();
}

}  // namespace varnock
