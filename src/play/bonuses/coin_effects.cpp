/*
 * Chimes once for a dropped coin, and runs the reward pop-up from growth to removal on tweens,
 * with no update each frame.
 */
#include "play/bonuses/coin_effects.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"

namespace varnock {
namespace {

constexpr float CHIME_VOLUME = 0.5f;
constexpr float BURST_SCALE = 1.7f;
constexpr float BURST_GROW_TIME = 0.3f;
constexpr float BURST_FADE_IN_TIME = 0.2f;
constexpr float BURST_STAY_TIME = 1;
constexpr float BURST_FADE_OUT_TIME = 0.5f;

/// Returns the closing fade.
Tween& FadeInAndOut(Graphic& graphic) {
    // Both fades are timed from this call: fully visible at 0.2 s, fading from 1 s, gone at 1.5 s.
    graphic.color.a = 0;
    Tween::Fade(graphic, 1, BURST_FADE_IN_TIME);
    return Tween::Fade(graphic, 0, BURST_FADE_OUT_TIME).SetDelay(BURST_STAY_TIME).SetEase(Ease::Linear);
}

}  // namespace

void BonusCoinController::OnCollisionEnter(const Contact&) {
    // The exchange sets the flag and returns its old value, so later bounces stay silent.
    if (!std::exchange(wasSound_, true))
        ZoSoundManager::GetInstance().PlaySoundOnce(Sounds::COIN, CHIME_VOLUME);
}

void CoinsEffect::Declare(Settings& settings) {
    settings.Require("label", label);
    settings.Require("coinIcon", coinIcon);
}

void CoinsEffect::SetText(int count) {
    label->text = "+" + std::to_string(count);
}

void CoinsEffect::Start() {
    Object().SetLocalScale(0);
    Tween::Scale(Object(), BURST_SCALE, BURST_GROW_TIME).SetEase(Ease::OutBack);
    FadeInAndOut(*label);
    // The label fades on the same timing, so the end of the icon's fade can remove the whole
    // object.
    FadeInAndOut(*coinIcon).OnComplete(*this, [this] { Object().Destroy(); });
}

}  // namespace varnock
