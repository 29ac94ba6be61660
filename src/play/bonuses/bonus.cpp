/*
 * Lets arrows pick up coins and bonuses. A contact is first checked for an arrow's tag, then the
 * effect runs and `activate` sets `activated`, removes the collider and fades the picture. Coins
 * accept head or shaft and put their effect inside `activate`; the other bonuses accept the shaft
 * alone, through `IsTakenBy`, which also reports the shot as a success.
 */
#include "play/bonuses/bonus.h"

#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "framework/project_setting.h"
#include "play/archer/arrow_controller.h"
#include "play/state/play_state.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

constexpr float TAKEN_SCALE = 1.2f;
constexpr float TAKEN_TIME = 0.3f;

constexpr float GLOW_START_SCALE = 0.7f;
constexpr float GLOW_END_SCALE = 2.3f;
constexpr float COIN_TAKEN_SCALE = 0.8f;
constexpr float COIN_TAKEN_TURN = 100;
constexpr float COIN_TAKEN_TIME = 0.25f;
constexpr float COIN_VOLUME = 0.5f;
constexpr int RAINBOW_VALUE = 2;

constexpr float SPEED_UNIT = 100;
constexpr float SPIN_TIME = 6;

}  // namespace

void BonusControllerBase::activate() {
    if (std::exchange(activated, true)) return;
    // The collider goes at once, while the object lives on until the fade ends, so a fading bonus
    // cannot be hit again.
    Object().GetComponent<Collider2D>()->Remove();
    Tween::Scale(Object(), TAKEN_SCALE, TAKEN_TIME);
    Tween::Fade(*Object().GetComponentInChildren<SpriteRenderer>(), 0, TAKEN_TIME).OnComplete(*this, [this] {
        Object().Destroy();
    });
}

bool BonusControllerBase::IsTakenBy(const Contact& contact) const {
    if (activated || contact.OtherTag() != Constants::TAG_ARROW_BODY) return false;
    // The arrow is looked for among the parents of what was touched. If there is none, the bonus
    // is still taken, but no success is reported.
    if (const auto arrow = contact.OtherObject().GetComponentInParent<ArrowController>())
        arrow->CallWhenArrowStateChange(true);
    return true;
}

void CoinController::Declare(Settings& settings) {
    settings.Require("glow1", glow1);
    settings.Require("glow2", glow2);
    settings.Require("coin", coin);
    settings.Add("isRainbow", isRainbow);
}

void CoinController::Start() {
    RunWave(glow1, 0);
    // Starting half a period late puts the second glow midway between two waves of the first.
    // Later waves start without delay, so the offset remains.
    RunWave(glow2, time / 2);
}

void CoinController::RunWave(Ref<SpriteRenderer> glow, float delay) {
    // Each wave starts the next when it ends, and this check breaks the chain. When the coin is
    // taken, a wave under way still runs out.
    if (activated) return;
    // The last wave left the glow large and transparent, so both values are put back before the
    // new tweens start from them.
    glow->Object().SetLocalScale(GLOW_START_SCALE);
    glow->color.a = 1;
    Tween::Scale(glow->Object(), GLOW_END_SCALE, time).SetDelay(delay).SetEase(Ease::Linear);
    Tween::Fade(*glow, 0, time).SetDelay(delay).SetEase(Ease::Linear).OnComplete(*this, [this, glow] {
        RunWave(glow, 0);
    });
}

void CoinController::OnTriggerEnter(const Contact& contact) {
    if (contact.OtherTag() == Constants::TAG_ARROW_BODY || contact.OtherTag() == Constants::TAG_ARROW_HEAD)
        activate();
}

void CoinController::activate() {
    // Head and shaft of one arrow may both touch the coin; the guard makes it pay once.
    if (std::exchange(activated, true)) return;
    Tween::Scale(coin->Object(), COIN_TAKEN_SCALE, COIN_TAKEN_TIME);
    Tween::Rotate(coin->Object(), COIN_TAKEN_TURN, COIN_TAKEN_TIME);
    Tween::Fade(*coin, 0, COIN_TAKEN_TIME).SetEase(Ease::Linear);
    Object().GetComponent<Collider2D>()->Remove();

    // A rainbow coin pays 2 and shows flying points, a plain one pays 1 without them.
    PlayState::GetInstance()->AddCoins(isRainbow ? RAINBOW_VALUE : 1);
    if (isRainbow) PlayState::GetInstance()->ShowFlyingStarPoints(Object().Position(), RAINBOW_VALUE);
    Mavo::AudioController::Play(ProjectSetting::Get().Coin, COIN_VOLUME);
}

void BonusMoveBowController::OnTriggerEnter(const Contact& contact) {
    if (!IsTakenBy(contact)) return;
    Mavo::AudioController::Play(ProjectSetting::Get().bonus_move);
    PlayState::GetInstance()->MoveBow(Object().LocalPosition());
    // This has to follow the effect, because `IsTakenBy` goes by `activated`; without it, each
    // further contact would move the bow again.
    activate();
}

void BonusDanamiciBase::Declare(Settings& settings) {
    settings.Add("isRotate", isRotate);
    settings.Add("isClockwise", isClockwise);
    settings.Add("velocityMultiply", velocityMultiply);
}

void BonusDanamiciBase::Start() {
    if (!isRotate) return;
    // Mirroring the level reverses the spin: a clockwise bonus turns by -360 normally and by 360
    // when mirrored.
    const float turn = isClockwise != PlayState::IsLevelMirrored() ? -360 : 360;
    // Linear easing keeps the speed even where one turn of 6 seconds runs into the next.
    Tween::RotateBy(Object(), turn, SPIN_TIME).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
}

void BonusDanamiciBase::OnTriggerEnter(const Contact& contact) {
    if (!IsTakenBy(contact)) return;
    Mavo::AudioController::Play(ProjectSetting::Get().bonus_arrow);
    for (const float direction : directions_) {
        // Directions are relative to the bonus's rotation at the moment of the hit: turned by 30,
        // an entry of 90 sends its arrow towards 120.
        const Vec2 heading = DirectionOf(Object().LocalRotation() + direction);
        // `velocityMultiply` counts in hundreds, so 12 launches each arrow at 1200.
        PlayState::GetInstance()->CreateArrow(Object().LocalPosition(),
                                              heading * (velocityMultiply * SPEED_UNIT));
    }
    activate();
}

}  // namespace varnock
