/*
 * Writes the coin balance from GameData into a label, either at once or by counting towards it
 * over several updates. RunChangeValueAnimation only sets the target and restarts liveTime;
 * UpdateLogic then moves the number until animTime has passed. A separate component rewrites the
 * time to the next gift on each update.
 */
#include "screens/shop/coins_panel.h"

#include "engine/motion/tween.h"
#include "engine/scene/game_object.h"
#include "engine/templates/settings.h"
#include "framework/text/clock_text.h"
#include "progress/record/game_data.h"

namespace varnock {
namespace {

constexpr float PANEL_FADE_TIME = 0.5f;
constexpr float PANEL_SHOW_DELAY = 0.5f;
constexpr Vec2 SHAKE_STRENGTH{20, 0};
constexpr float SHAKE_TIME = 0.3f;

}  // namespace

void CoinsPanel::Declare(Settings& settings) {
    ZoGuiObject::Declare(settings);
    settings.Require("label", label);
    settings.Require("coin", coin);
    settings.Add("animTime", animTime);
    settings.Operation("UpdateValue", this, &CoinsPanel::UpdateValue);
    settings.Operation("RunChangeValueAnimation", this, &CoinsPanel::RunChangeValueAnimation);
    settings.Operation("Show", this, &CoinsPanel::Show);
    settings.Operation("Hide", this, &CoinsPanel::Hide);
    settings.Operation("HideWithoutAnimation", this, &CoinsPanel::HideWithoutAnimation);
}

void CoinsPanel::Init() {
    oldCoinsValue_ = GameData::Instance().GetCoins();
    SetValue(oldCoinsValue_);
}

void CoinsPanel::UpdateValue() {
    SetValue(GameData::Instance().GetCoins());
}

void CoinsPanel::RunChangeValueAnimation() {
    newCoinsValue_ = GameData::Instance().GetCoins();
    // A restart in mid-count begins again from oldCoinsValue_, which changes only when a count
    // completes.
    animNow_ = true;
    liveTime = 0;
}

void CoinsPanel::UpdateLogic(float dt) {
    ZoGuiObject::UpdateLogic(dt);
    if (!animNow_) return;
    // With an animTime of 0 this is false at once, so the division below is never reached.
    animNow_ = liveTime < animTime;
    if (animNow_) {
        // Counting from 100 to 150 over 0.8 s shows 125 at 0.4 s; the cast drops fractions.
        SetValue(static_cast<int>(std::lerp(oldCoinsValue_, newCoinsValue_, liveTime / animTime)));
    } else {
        // The interpolation stops short of the target, so the exact balance is written here and
        // becomes the next start.
        oldCoinsValue_ = newCoinsValue_;
        SetValue(newCoinsValue_);
    }
}

void CoinsPanel::Shake() {
    // Running tweens end first, so that repeated shakes don't start from a displaced position.
    Tween::FinishAll(Object());
    Tween::Shake(Object(), SHAKE_STRENGTH, SHAKE_TIME);
}

void CoinsPanel::Show() {
    // After the 0.5 s delay and the 0.5 s fade, the panel is fully visible 1 s after the call.
    Tween::Fade(*label, 1, PANEL_FADE_TIME).SetDelay(PANEL_SHOW_DELAY);
    Tween::Fade(*coin, 1, PANEL_FADE_TIME).SetDelay(PANEL_SHOW_DELAY);
}

void CoinsPanel::Hide() {
    Tween::Fade(*label, 0, PANEL_FADE_TIME);
    Tween::Fade(*coin, 0, PANEL_FADE_TIME);
}

void CoinsPanel::HideWithoutAnimation() {
    label->color.a = 0;
    coin->color = {1, 1, 1, 0};
}

void ButtonGiftTimer::Declare(Settings& settings) {
    settings.Require("timer", timer);
}

void ButtonGiftTimer::Update() {
    timer->text = ClockText(GameData::Instance().GetGiftTime());
}

}  // namespace varnock
