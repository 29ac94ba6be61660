/*
 * Fills a world's card afresh each time it is enabled, so progress made in the meantime shows on
 * return. A world is open if the user's data says so or if the global switch opens all; that one
 * answer, kept in `isUnlock_`, decides the button, the plate and the choice between `ShowOpen` and
 * `ShowLocked`. The unlocking animation is played once per world, and a device preference
 * remembers it. `StartScenes` swaps the card list for the round list, and `BackScenesList` swaps
 * them back.
 */
#include "screens/menu/scene_ctrl.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "engine/widgets/button.h"
#include "framework/project_setting.h"
#include "framework/text/localisation.h"
#include "platform/device.h"
#include "play/loc_round_data_manager.h"
#include "play/round_list/level_list_ctrl.h"
#include "play/themes/theme_style_data.h"
#include "screens/shell/game_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/audio/audio_controller.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

constexpr float UNLOCK_DELAY = 1;

}  // namespace

void SceneCtrl::Declare(Settings& settings) {
    settings.Require("sceneIndex", sceneIndex);
    settings.Require("gameMode", gameMode);
    settings.Require("titleText", titleText);
    settings.Require("levelText", levelText);
    settings.Require("coverImage", coverImage);
    settings.Require("plane", plane);
    settings.Require("sceneChoosePanel", sceneChoosePanel);
    settings.Require("levelListPanel", levelListPanel);
    settings.Require("lockAni", lockAni);
    settings.Operation("StartScenes", this, &SceneCtrl::StartScenes);
    settings.Operation("BackScenesList", this, &SceneCtrl::BackScenesList);
}

void SceneCtrl::Validate() const {
    // `OnEnable` and `ShowOpen` use these two without testing them.
    if (!Object().GetComponent<Button>() || !Object().GetComponent<Animator>()) {
        throw ContentError("a world card needs a Button and an Animator");
    }
}

void SceneCtrl::OnEnable() {
    const WholeGameCtrl& root = WholeGameCtrl::Instance();
    titleText->text = Localisation::GetText("world") + std::to_string(sceneIndex);
    coverImage->sprite = root.themeStyleData->GetChatperSketch(gameMode);
    isUnlock_ = Mavo::UserData::Instance().isGameOpen(gameMode) || root.isOpenAllLock;
    Object().GetComponent<Button>()->interactable = isUnlock_;
    plane->Object().SetActive(!isUnlock_);
    isUnlock_ ? ShowOpen() : ShowLocked();
}

void SceneCtrl::ShowLocked() {
    const auto& costs = GameManager::GameLockCfg;
    const int stars = LocRoundDataManager::Instance().GetWholeGameModeGotStars();
    // With 12 stars and a cost of 30, the plate reads "12/30".
    plane->Object().GetComponentInChildren<Text>()->text = fmt::format("{}/{}", stars, costs.at(gameMode));
    // Only the next world to open calls attention to itself.
    if (gameMode != GameMode::NIGHT || stars >= costs.at(GameMode::DESERT))
        lockAni->SetInteger("LockState", 1);
}

void SceneCtrl::ShowOpen() {
    OpenLock();
    levelText->Object().Parent()->SetActive(true);
    levelText->text = LevelListCtrl::StarTally(gameMode);
    // Only an open card's own animator is switched on here; `ShowLocked` leaves it as it is.
    Object().GetComponent<Animator>()->SetEnabled(true);
}

void SceneCtrl::OpenLock() {
    // The world's name goes into the key, so each world remembers its own unlocking.
    const std::string key = fmt::format(pfKey_UnlockAniPlay, EnumName(gameMode));
    // `FOREST` goes straight to the opened look, and its preference is neither read nor written.
    // The others do so once their key is set.
    if (gameMode == GameMode::FOREST || platform::Device::Prefs().GetInt(key) != 0) {
        return lockAni->Play("UnLock Animation");
    }
    // Set before the delayed animation has run, so a card that is left within that second is shown
    // as already open next time.
    platform::Device::Prefs().SetInt(key, 1);
    Tween::Delay(*this, UNLOCK_DELAY, [this] {
        lockAni->Play("UnLocking Animation");
        Mavo::AudioController::Play(ProjectSetting::Get().unlock);
    });
}

void SceneCtrl::StartScenes() {
    // The button is not interactable on a locked card, but this is also a named operation that can
    // be called by other means, so it tests for itself.
    if (!isUnlock_) return;
    sceneChoosePanel->SetActive(false);
    levelListPanel->SetActive(true);
    // The round list is activated first and is then told which world to show.
    levelListPanel->GetComponent<LevelListCtrl>()->InitGameMode(gameMode);
}

void SceneCtrl::BackScenesList() {
    sceneChoosePanel->SetActive(true);
    levelListPanel->SetActive(false);
}

}  // namespace varnock
