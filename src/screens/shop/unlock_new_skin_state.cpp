/*
 * Settles the purchase of a skin as soon as its screen is pushed, then presents it. Show pushes
 * the state and calls InitData, which updates the record and starts a timer. When that fires, the
 * fanfare plays, the unlock is reported and the play button begins to respond. Playing on slides
 * the screen away and ends at a main menu, pushing one if none exists.
 */
#include "screens/shop/unlock_new_skin_state.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/states/zo_state_manager.h"
#include "framework/text/zo_string_manager.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"
#include "screens/main_menu/main_menu_state.h"
#include "screens/shop/skins_state.h"
#include "screens/states.h"
#include "services/sharing/native_share.h"

namespace varnock {
namespace {

constexpr float PRESENTING_TIME = 0.8f;
constexpr float FANFARE_VOLUME = 0.5f;
/// Degrees a second.
constexpr float RAYS_SPEED = 10;

}  // namespace

void UnlockNewSkinState::Show(int skinId) {
    // If the pushed state isn't of this type, no skin is granted and no coins are taken.
    if (const auto screen =
            ZoStateManager::g_instance->PushState(States::UNLOCK_NEW_SKIN_STATE).As<UnlockNewSkinState>())
        screen->InitData(skinId);
}

void UnlockNewSkinState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("buttonShare", buttonShare);
    settings.Require("buttonPlay", buttonPlay);
    settings.Require("raysContainer", raysContainer);
    settings.Require("skin", skin);
    settings.Require("container", container);
}

void UnlockNewSkinState::Init() {
    buttonShare->SetHandler([this] { OnShareTouch(); });
    buttonPlay->SetHandler([this] { OnPlayTouch(); });
}

void UnlockNewSkinState::InitData(int skinId) {
    skin->sprite = SkinPicture(skinId);
    GameData& record = GameData::Instance();
    // Grant, charge and choice come before the presentation, so the record doesn't depend on the
    // timer. The balance isn't checked here: the caller must have done it, as
    // SkinsState::OnUnlockTouch does.
    record.UnlockNewSkin(skinId);
    record.AddCoins(-Constants::SKIN_PRICE);
    record.SetCurrentSkin(skinId);
    AddTimer([this] { OnShowSkinFinished(); }, PRESENTING_TIME);
}

void UnlockNewSkinState::OnShowSkinFinished() {
    ZoSoundManager::GetInstance().PlaySound(Sounds::NEW_SKIN, FANFARE_VOLUME);
    // This lets OnPlayTouch through.
    showed_ = true;
    GameData& record = GameData::Instance();
    // InitData has unlocked the skin by now, so the count includes it.
    record.ReportHatChallengeAction(HatChallengeAction::unlockSkin, record.GetUnlockedSkinsCount());
    record.CheckNewHatUnlocked(false, 0);
}

void UnlockNewSkinState::ForceUpdateLogic(float dt) {
    ZoGameState::ForceUpdateLogic(dt);
    // Scaling by dt keeps the speed independent of the frame rate: a full turn takes 36 s.
    raysContainer->SetLocalRotation(raysContainer->LocalRotation() + RAYS_SPEED * dt);
}

void UnlockNewSkinState::OnShareTouch() {
    // Or an earlier photo would be shared in place of the skin.
    NativeShare::Instance().DoScreenshot();
    NativeShare::Instance().ShareScreenshotWithText(
        ZoStringManager::GetString(Strings::SHARE_NEW_SKIN_MESSAGE));
}

void UnlockNewSkinState::OnPlayTouch() {
    // Leaving earlier could remove the screen before OnShowSkinFinished has reported the unlock.
    if (!showed_) return;
    // Tweens still moving the container would work against the slide that follows.
    Tween::KillAll(*container);
    Tween::LocalMoveX(*container, Constants::HOR_SCROLL_TRANSITION_VALUE,
                      Constants::INTERFACE_TRANSITION_TIME)
        .SetEase(Ease::OutQuart);
    MainMenuState::ScrollBack();
    // Hiding takes as long as the slide, so the state is popped when the container has arrived.
    Leaving::Hide(*this, Constants::INTERFACE_TRANSITION_TIME, ChangeToMainMenuState);
}

void UnlockNewSkinState::ChangeToMainMenuState() {
    // The pop comes first, so that a new menu takes this screen's place and doesn't lie on top of
    // it.
    Leaving::PopTopState();
    // After the shop there is one already.
    if (!MainMenuState::g_instance) ZoStateManager::g_instance->PushState(States::MAIN_MENU_STATE);
}

}  // namespace varnock
