// The short-lived things of play. They all go with the current level.

#include "engine/core/display.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "framework/constants.h"
#include "framework/project_setting.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/utils.h"
#include "play/effects/fx_manager.h"
#include "play/effects/ui_trail_effect.h"
#include "play/hangman/hangman_parts.h"
#include "play/loc_round_data_manager.h"
#include "play/props/water.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/audio/audio_controller.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

constexpr int SHARD_COUNT = 3;
constexpr float SHARD_Z = -0.401f;
// The corners are the lowest and highest velocities: up to 300 to either side, and 100 to 400
// upwards, so no shard starts downwards.
constexpr Rect SHARD_VELOCITIES{{-300, 100}, {300, 400}};
constexpr float SHARD_SPIN = 200;

constexpr int DROP_COUNT = 3;
constexpr float SPLASH_SOUND_GAP = 0.3f;
constexpr float SPLASH_VOLUME = 0.7f;

constexpr Rect GIFT_COIN_STARTS{{-180, 1200}, {180, 1200}};
constexpr float GIFT_COIN_Z = -0.1f;
constexpr float GIFT_COIN_SCALE = 1.2f;
constexpr Rect GIFT_COIN_VELOCITIES{{-100, -1500}, {100, -500}};
constexpr float GIFT_COIN_SPIN = 700;

constexpr float COIN_TRAIL_TIME = 5;
constexpr int BEGINNER_GAMES = 3;

// The object must have a Rigidbody2D. A spin of 200 gives anything from -200 to 200, so pieces
// turn either way.
void Toss(GameObject& object, const Rect& velocities, float spin) {
    const auto body = object.GetComponent<Rigidbody2D>();
    body->SetVelocity(Utils::RandomIn(velocities));
    body->SetAngularVelocity(Random::Range(-spin, spin));
}

}  // namespace

// The position is local to layerHangmans, so callers with a world position must convert it first.
// Registering the object with the scene ties it to the current level, and callers need not destroy
// it.
GameObject& PlayState::Spawn(const std::string& name, Vec3 position) {
    GameObject& object = *CreateResource(name, layerHangmans);
    object.SetLocalPosition(position);
    AddObjectOnSceneArray(object);
    return object;
}

void PlayState::CreateBottlePieces(Vec2 pos) {
    ReportChallengeAction(ChallengeAction::destructBottle);
    // Counts from 1 because the resource names run from bottle_piece_1 to bottle_piece_3.
    for (int number = 1; number <= SHARD_COUNT; ++number) {
        Toss(Spawn(fmt::format("bottle_piece_{}", number), Vec3(pos, SHARD_Z)), SHARD_VELOCITIES, SHARD_SPIN);
    }
}

void PlayState::CreateWaterSplash(const GameObject& go) {
    const Ref<Rigidbody2D> body = go.GetComponent<Rigidbody2D>();
    if (!body) return;
    // Limits only the sound. Objects that hit the water within 0.3 of each other share one splash
    // sound, but each still gets its own drops.
    if (liveTime - lastWaterSplashTime_ > SPLASH_SOUND_GAP) {
        lastWaterSplashTime_ = liveTime;
        ZoSoundManager::GetInstance().PlaySound(Sounds::WATER_SPLASH, SPLASH_VOLUME);
    }
    const Vec3 place(layerHangmans->WorldPose().ToLocal(go.Position()), Constants::WATER_SPLASH_Z);
    for (int drop = 0; drop < DROP_COUNT; ++drop) {
        // Passes on the speed without its direction: a body falling at (0, -400) gives 400.
        Spawn("water_splash", place)
            .GetComponent<SplashController>()
            ->SetVelocity(glm::length(body->Velocity()));
    }
}

void PlayState::SpawnGiftCoin() {
    GameObject& coin =
        Spawn("bonus_coin", cameraOffset + Vec3(Utils::RandomIn(GIFT_COIN_STARTS), GIFT_COIN_Z));
    coin.SetLocalRotation(Random::Range(0.0f, 360.0f));
    coin.SetLocalScale(GIFT_COIN_SCALE);
    Toss(coin, GIFT_COIN_VELOCITIES, GIFT_COIN_SPIN);
}

void PlayState::SetRewardLevelCoinFx(int coinCount, const GameObject& pointStart) {
    // The gift counts as taken from the first hit, not from the end of the level.
    // RewardLevelCoinGet rises only when a trail arrives, so hits before that mark it again.
    if (RewardLevelCoinGet == 0)
        LocRoundDataManager::Instance().SetRewardLevelComplete(WholeGameCtrl::curGameMode, curRound);

    // The counter belongs to the interface, so its place goes through screen pixels into the world
    // seen by objectsCamera; the trails then end where the player sees the counter.
    const Vec2 counter =
        objectsCamera->ScreenToWorld(Display::ToPixels(textRewardLevelGot->Object().Child(0).Position()));
    for (int coin = 0; coin < coinCount; ++coin) {
        const Ref<GameObject> fx = FxManager::Instance().PlayFx(
            FxType::Fx_RewardCoinGet, pointStart.Position(), layerHangmans, COIN_TRAIL_TIME);
        const Ref<UITrailEffect> trail = fx ? fx->GetComponent<UITrailEffect>() : nullptr;
        if (!trail) continue;
        // The trail lies under this state's field, so it cannot arrive after the state is gone.
        trail->StartAnim(layerHangmans->WorldPose().ToLocal(counter), [this, coinCount] {
            Mavo::AudioController::Play(ProjectSetting::Get().fxCoinGetComplete);
            RewardLevelCoinGet += coinCount;
            textRewardLevelGot->text = std::to_string(RewardLevelCoinGet);
            // The gift is taken already, so what it showed must be kept however the level ends.
            Mavo::UserData::Instance().AddCoins(coinCount, false, false);
        });
    }
}

void PlayState::OnLastBalloonGone() {
    // ScrollToGiftLevel shows the gift level without play, and the state still becomes NORMAL when
    // that scroll ends. Without the gameplayMode test, such a display could be won.
    if (curLevelType_ == LevelType::RewardBalloon && gameplayMode && gameplayState == GamePlayState::NORMAL)
        Win();
}

void PlayState::SpawnSoul(Vec2 pos) {
    Spawn("soul", Vec3(pos, Constants::SOUL_Z)).GetComponent<SoulController>()->SetX(pos.x);
    // A soul that appears once the round is decided must not start a second ending or turn a win
    // into a loss.
    if (gameplayState == GamePlayState::NORMAL) Fail();
}

bool PlayState::NeedToShowButtleHint() const {
    // Shown in the first round only, while the recorded games number 0, 1 or 2.
    return curRound == 0 && GameData::Instance().GetGameplays() < BEGINNER_GAMES;
}

}  // namespace varnock
