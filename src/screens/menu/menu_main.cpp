/*
 * Drives the title screen as a small state machine over `curUIState`. `SetUIState` opens a panel
 * by setting the animator's flags, activating the panel and fading the mask in. Closing takes two
 * steps: `Back` only changes the state and the flags, and `PauseAnim`, at the end of the closing
 * animation, hides the panels and fades the mask out. `SwapTo` replaces an open panel directly. In
 * between, a closing panel is still active although the state is already `Default`.
 */
#include "screens/menu/menu_main.h"

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "engine/widgets/text_field.h"
#include "framework/project_setting.h"
#include "platform/device.h"
#include "platform/phone/online_games.h"
#include "progress/sign_in/daily7_sign_manager.h"
#include "services/audio/audio_controller.h"
#include "services/sharing/link_sharing.h"

namespace varnock {
namespace {

constexpr float MASK_ALPHA = 0.75f;
constexpr float MASK_FADE_TIME = 0.3f;
constexpr float MUSIC_FADE_IN_TIME = 2;
constexpr float MUSIC_FADE_OUT_TIME = 1;

}  // namespace

void Main::Declare(Settings& settings) {
    settings.Require("scenesChoosePanel", scenesChoosePanel);
    settings.Require("settingPanel", settingPanel);
    settings.Require("shopPanel", shopPanel);
    settings.Require("signPanel", signPanel);
    settings.Require("maskPanel", maskPanel);
    settings.Operation("StartScenesChoose", this, &Main::StartScenesChoose);
    settings.Operation("ShowShop", this, &Main::ShowShop);
    settings.Operation("StartSetting", this, &Main::StartSetting);
    settings.Operation("ShowSignPanel", this, &Main::ShowSignPanel);
    settings.Operation("Back", this, &Main::Back);
    settings.Operation("PauseAnim", this, &Main::PauseAnim);
    settings.Operation("ShowRankingBoard", this, &Main::ShowRankingBoard);
    settings.Operation("ShowShare", this, &Main::ShowShare);
}

// `SetUIState` uses the animator without testing it, so a screen that lacks one is refused here.
void Main::Validate() const {
    if (!Object().GetComponent<Animator>()) throw ContentError("the title screen needs an Animator");
}

void Main::Start() {
    animator_ = Object().GetComponent<Animator>();
    // Needs `animator_`, even for `Default`, so it must come after the line above.
    SetUIState(curUIState);
    if (Mavo::AudioController::GetMusicVolume() != 0) {
        StartMusic();
    } else {
        // The settings panel may switch it on.
        Mavo::AudioController::MusicMute.Connect(*this, [this](bool muted) {
            if (!muted) StartMusic();
        });
    }
    Daily7SignManager::Instance().CheckWeekDataRefresh();
}

void Main::StartMusic() {
    // Makes the start a single event: with the handler gone, later unmuting does not begin a
    // second track and overwrite `musicCase_`.
    Mavo::AudioController::MusicMute.Disconnect(*this);
    musicCase_ = Mavo::AudioController::PlaySmartMusic(ProjectSetting::Get().musicMain);
    if (musicCase_) musicCase_->FadeIn(1, MUSIC_FADE_IN_TIME);
}

void Main::Update() {
    // Without the second test, an H typed into a text field would open the shop.
    if (Input::WentDown(Key::H) && !TextField::IsTyping()) ShowShopPanelNow();
}

void Main::OnDestroy() {
    Mavo::AudioController::StopStream(musicCase_, MUSIC_FADE_OUT_TIME);
}

void Main::SetUIState(MainUIState state) {
    curUIState = state;
    const Ref<GameObject> panel = PanelOf(state);
    // At most one flag is set: `Shop` gives true and false, `SceneSelect` false and true, and
    // `Default` clears both, which is the animator's cue to close.
    animator_->SetBool("isOpenPanel", panel && state != MainUIState::SceneSelect);
    animator_->SetBool("isLevelSelect", state == MainUIState::SceneSelect);
    // For `Default` the work ends here. The panel and the mask stay active until `PauseAnim`, so
    // that they remain visible while closing.
    if (!panel) return;

    panel->SetActive(true);
    maskPanel->Object().SetActive(true);
    // The last panel's mask may still be fading out, and would hide itself at the end.
    Tween::KillAll(*maskPanel);
    Tween::Fade(*maskPanel, MASK_ALPHA, MASK_FADE_TIME);
}

void Main::PauseAnim() {
    // A new panel may have been opened while the old one was closing. The state then names the new
    // one, say `Shop`, and this late call must not hide it.
    if (curUIState != MainUIState::Default) return;
    HidePanels();
    // Stops a fade-in that is still running, which would pull the alpha up against the fade-out.
    Tween::KillAll(*maskPanel);
    Tween::Fade(*maskPanel, 0, MASK_FADE_TIME).OnComplete(*this, [this] {
        maskPanel->Object().SetActive(false);
    });
}

// `state` must not be `Default`: `PanelOf` gives an empty `Ref` for it, and the result is used
// here untested.
void Main::SwapTo(MainUIState state) {
    if (PanelOf(state)->IsActiveSelf()) return;
    HidePanels();
    // Only an open panel is swapped. While the last one is still closing, or its mask fading, a swap would
    // leave the new panel without its mask, or with one that its own close never takes away; so then the
    // panel opens as its button opens it.
    if (curUIState == MainUIState::Default) return SetUIState(state);
    // The mask is already up behind the panel that was just hidden, so only the panel and the
    // state change.
    PanelOf(state)->SetActive(true);
    curUIState = state;
}

void Main::HidePanels() {
    // Hides all four because in `PauseAnim` the state is already `Default` and no longer tells
    // which panel was open.
    for (const auto& panel : {scenesChoosePanel, settingPanel, shopPanel, signPanel}) panel->SetActive(false);
}

Ref<GameObject> Main::PanelOf(MainUIState state) const {
    switch (state) {
        case MainUIState::SceneSelect: return scenesChoosePanel;
        case MainUIState::Shop: return shopPanel;
        case MainUIState::Setting: return settingPanel;
        case MainUIState::Sign: return signPanel;
        case MainUIState::Default: break;
    }
    return {};
}

void Main::ShowRankingBoard() {
    platform::OnlineGames& games = platform::Device::Games();
    // `SignIn` is called only for a player who is not signed in yet. If it fails, nothing is
    // shown.
    if (games.IsSignedIn() || games.SignIn()) games.ShowLeaderboard();
}

void Main::ShowShare() {
    Mavo::ShareUrlManager::SharingText();
}

}  // namespace varnock
