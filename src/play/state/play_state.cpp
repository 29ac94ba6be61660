/*
 * Sets up the play screen, advances its limits and closes it down. Init finds the cameras, creates
 * the field's layers and the archer, and sets the physics and the button listeners. Start then
 * brings in the music, the banner and the dimming of two buttons. UpdateLogic runs the shot delay
 * and whichever limits are on, and OnDestroy ends the music, the banner and the challenge mode.
 */
#include "play/state/play_state.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "play/archer/bow_controller.h"
#include "play/archer/character_ctrl.h"
#include "play/archer/outfit.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/ads/ad_displayer.h"

namespace varnock {
namespace {

using Mavo::AdDisplayer;
using Mavo::AudioController;

const Vec2 GRAVITY{0, -833.85004f};
constexpr float MAX_TRANSLATION_PER_STEP = 100;
constexpr int SOLVER_ITERATIONS = 10;

constexpr float MUSIC_LEVEL = 0.5f;
constexpr float MUSIC_FADE_IN = 2;
constexpr float MUSIC_FADE_OUT = 0.5f;

// The buttons keep their look for 3, then dim over another 3, so they reach the lower alpha 6
// after Start.
constexpr float BUTTON_DIM_DELAY = 3;
constexpr float BUTTON_DIM_TIME = 3;
constexpr float DIM_BUTTON_ALPHA = 0.45f;

// A missing object and an object without a camera end in the same error, so the caller gets a
// usable reference or none at all.
Camera& FindCamera(std::string_view tag) {
    const Ref<GameObject> object = Scene::FindWithTag(tag);
    const Ref<Camera> camera = object ? object->GetComponent<Camera>() : nullptr;
    if (!camera) throw ContentError(fmt::format("the scene has no camera tagged '{}'", tag));
    return *camera;
}

void AllowBanner(bool allowed) {
    const Ref<AdDisplayer> ads = AdDisplayer::Instance();
    // Does nothing without an ad displayer, or when the banner already has the wanted setting.
    if (ads && ads->BannerCanShow() != allowed) ads->SetBannerCanShow(allowed);
}

}  // namespace

void PlayState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("displayArrowPrefab", displayArrowPrefab);
    settings.Require("normalLevelRoot", normalLevelRoot);
    settings.Require("rewardLevelRoot", rewardLevelRoot);
    settings.Require("displayArrowParent", displayArrowParent);
    settings.Require("container", container);
    settings.Require("backgroundParent", backgroundParent);
    settings.Require("groundParent", groundParent);
    settings.Require("btnBackMain", btnBackMain);
    settings.Require("btnRestart", btnRestart);
    settings.Require("btnSkip", btnSkip);
    settings.Require("timeLimitText", timeLimitText);
    settings.Require("scoreText", scoreText);
    settings.Require("testLevel", testLevel);
    settings.Require("textRewardLevelGot", textRewardLevelGot);
    // The one optional value here; left out, it keeps the default from the header.
    settings.Add("musicVol", musicVol);
    settings.Operation("OnPauseTouch", this, &PlayState::OnPauseTouch);
}

void PlayState::Init() {
    Log::Info("playstate init !!");
    // Published before anything is created, so that objects made further down can already reach
    // the play state.
    g_instance = this;
    // A copy: later changes to this field leave the shared round number as it was.
    curRound = WholeGameCtrl::curRound;

    objectsCamera = FindCamera("objects_camera");
    bgCamera_ = FindCamera("background_camera");
    objectsCamera->Object().SetLocalPosition(cameraOffset);
    // Must exist before CreateArcher, which places the archer under it.
    layerHangmans = GameObject::Create("layer_hangmans", Object());
    layerClouds_ = GameObject::Create("layer_objects", Object());
    CreateArcher();

    // These settings belong to the physics engine as a whole, not to this state's objects.
    Physics::gravity = GRAVITY;
    Physics::maxTranslationPerStep = MAX_TRANSLATION_PER_STEP;
    Physics::positionIterations = Physics::velocityIterations = SOLVER_ITERATIONS;

    btnBackMain->onClick.AddListener(*this, [this] { BackMain(); });
    btnRestart->onClick.AddListener(*this, [this] { Restart(); });
    btnSkip->onClick.AddListener(*this, [this] { ShowSkip(); });
}

void PlayState::CreateArcher() {
    bowRoot_ = Outfit::Archer().Instantiate(layerHangmans);
    characterController_ = bowRoot_->GetComponent<CharacterCtrl>();
    characterController_->SetCharacterAniState(false);
    characterController_->SetMood(Mood::Normal);
    bowRotateRoot_ = characterController_->RoateRoot;
    defaultposX_ = bowRoot_->Child(0).LocalPosition().x;
    // The bow hangs from a part of the archer, so the archer has to be created first.
    bow_ = Outfit::Bow().Instantiate(characterController_->bowParent).GetComponent<BowController>();
}

void PlayState::Start() {
    // At zero volume no tune is started and the handle stays empty.
    if (AudioController::GetMusicVolume() != 0) {
        musicCase_ = AudioController::PlaySmartMusic(ProjectSetting::Get().musicGame, musicVol);
        if (musicCase_) musicCase_->FadeIn(MUSIC_LEVEL, MUSIC_FADE_IN);
    }
    AllowBanner(true);

    for (const Ref<Button>& button : {btnBackMain, btnRestart}) {
        // Takes in the graphics below each button too, so icon and frame dim together. The skip
        // button is not dimmed.
        for (const Ref<Graphic>& image : button->Object().GetComponentsInChildren<Graphic>())
            Tween::Fade(*image, DIM_BUTTON_ALPHA, BUTTON_DIM_TIME).SetDelay(BUTTON_DIM_DELAY);
    }
}

void PlayState::OnDestroy() {
    // Also when it is muted, or it would be heard beside the next tune once the music is switched on again.
    AudioController::StopStream(std::exchange(musicCase_, {}), MUSIC_FADE_OUT);
    AllowBanner(false);
    // Called for normal rounds as well as for challenge runs.
    LeaveChallengeMode();
}

void PlayState::UpdateLogic(float dt) {
    ZoGameState::UpdateLogic(dt);
    // Starts at -1 and goes on falling below zero, as nothing here stops it.
    timeBeforeCanShoot_ -= dt;
    if (hasTimeLimit_) UpdateTimeLimit(dt);
    // Checked on each update, not just when an arrow is shot.
    if (hasArrowsLimit) CheckOutOfArrows();
}

}  // namespace varnock
