/*
 * Credits a coin gift and stages its presentation with two timers, one raining coins over the play
 * field and one revealing the amount. SetCoinsValue supplies the text, so it has to run before the
 * reveal at 3.8 s. Going back ends the rain and hides the screen.
 */
#include "screens/shop/gift_state.h"

#include "engine/motion/tween.h"
#include "framework/constants.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/utils.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"

namespace varnock {
namespace {

constexpr int RAIN_COINS = 30;
constexpr float RAIN_DELAY = 0.8f;
constexpr float SHORTEST_RAIN_GAP = 0.03f;
constexpr float LONGEST_RAIN_GAP = 0.18f;
constexpr float PRIZE_DELAY = 3.8f;
constexpr float PRIZE_RISE = 50;
constexpr float PRIZE_RISE_TIME = 0.4f;
/// The coin sound is made to be played at half volume, as the falling coins play it; louder, it could clip
/// among them.
constexpr float PRIZE_CHIME_VOLUME = 0.5f;

// The rise is relative to the current position, so a second call on the same graphic would lift it
// another 50.
void RaisePrize(Graphic& graphic) {
    Tween::Fade(graphic, 1, PRIZE_RISE_TIME);
    Tween::LocalMoveY(graphic.Object(), graphic.Object().LocalPosition().y + PRIZE_RISE, PRIZE_RISE_TIME);
}

}  // namespace

void GiftState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("buttonBack", buttonBack);
    settings.Require("coinsSprite", coinsSprite);
    settings.Require("coinsText", coinsText);
}

void GiftState::Init() {
    coinsText->color.a = 0;
    coinsSprite->color = {1, 1, 1, 0};
    buttonBack->onClick.AddListener(*this, [this] { OnBackTouch(); });
    // The timer is kept because SpawnGiftBox changes its gap and OnBackTouch stops it. It drops 30
    // coins whatever the gift's value.
    timer_ = AddTimer([this] { SpawnGiftBox(); }, RAIN_DELAY, RAIN_COINS);
    AddTimer([this] { ShowPrize(); }, PRIZE_DELAY);
}

void GiftState::SetCoinsValue(int value) {
    GameData::Instance().AddCoins(value);
    coinsText->text = fmt::format("+{}", value);
}

void GiftState::SpawnGiftBox() {
    // A new random gap follows each coin. At about 0.1 s on average, 29 gaps last some 3 s, so
    // after the 0.8 s delay the rain ends close to the reveal.
    timer_->SetTickTime(Random::Range(SHORTEST_RAIN_GAP, LONGEST_RAIN_GAP));
    PlayState::g_instance->SpawnGiftCoin();
}

void GiftState::ShowPrize() {
    ZoSoundManager::GetInstance().PlaySound(Sounds::COIN, PRIZE_CHIME_VOLUME);
    RaisePrize(*coinsText);
    RaisePrize(*coinsSprite);
}

void GiftState::OnBackTouch() {
    Utils::CheckSheduleLocalNotifications();
    // The timer may be gone once its 30 coins have fallen; otherwise it would keep dropping them
    // during the transition.
    if (timer_) timer_->KillObject();
    Leaving::Hide(*this, Constants::INTERFACE_TRANSITION_TIME);
}

}  // namespace varnock
