/*
 * Connects the settings panel's buttons to the audio, vibration, rating, sharing and online-games
 * services. A click handler changes a setting and reports it, but leaves the button pairs alone.
 * The pairs are redrawn by the `Update...State` methods, which run when the panel is enabled and
 * whenever a controller signals a change, so a change made elsewhere shows too. The signals are
 * connected only while the panel is enabled.
 */
#include "screens/menu/common_buttons_ctrl.h"

#include "engine/templates/settings.h"
#include "progress/achievements/google_play_manager.h"
#include "services/analytics/fire_analytices.h"
#include "services/app_info.h"
#include "services/audio/audio_controller.h"
#include "services/popups/dialog_tips.h"
#include "services/popups/rate_panel.h"
#include "services/sharing/link_sharing.h"
#include "services/vibration_controller.h"

namespace varnock {

using Mavo::AudioController;
using Mavo::VibrationController;

namespace {

// Sets both buttons at each call, so exactly one of the pair is active afterwards, whatever was
// shown before.
void ShowSwitch(Button& whenOn, Button& whenOff, bool on) {
    whenOn.Object().SetActive(on);
    whenOff.Object().SetActive(!on);
}

void ReportSwitch(std::string_view name, bool value) {
    Mavo::FireAnalytices::Instance().ViewPoint(fmt::format("{} {}", name, value ? "True" : "False"));
}

// Runs `open` at once for a player who is signed in, otherwise from the sign-in callback, and not
// at all if that fails. It takes a plain function pointer, so a late callback depends on no panel
// that may have gone by then.
void WhenSignedIn(void (*open)()) {
    if (GooglePlayManager::Authenticated()) return open();
    GooglePlayManager::Authenticating([open](bool success, const std::string&) {
        if (success) return open();
        Mavo::DialogTips::Instance().ShowTips("Sorry~ Login to Google Play failed.");
    });
}

}  // namespace

void CommonButtonsCtrl::Declare(Settings& settings) {
    settings.Require("btnSoundNor", btnSoundNor);
    settings.Require("btnSoundMute", btnSoundMute);
    settings.Require("btnMucNor", btnMucNor);
    settings.Require("btnMucMute", btnMucMute);
    settings.Require("btnShake", btnShake);
    settings.Require("btnNoShake", btnNoShake);
    settings.Require("btnRate", btnRate);
    settings.Require("btnRankingBoard", btnRankingBoard);
    settings.Require("txtVersion", txtVersion);
    settings.Operation("ShareLink", this, &CommonButtonsCtrl::ShareLink);
    settings.Operation("OpenAchv", this, &CommonButtonsCtrl::OpenAchv);
}

void CommonButtonsCtrl::Awake() {
    // The argument is the state that the click leads to. `btnSoundNor` is shown while sound is on,
    // so it passes true for muted; `btnShake` is shown while vibration is on, so it passes false
    // for shaking.
    btnSoundNor->onClick.AddListener(*this, [this] { SetSoundVol(true); });
    btnSoundMute->onClick.AddListener(*this, [this] { SetSoundVol(false); });
    btnMucNor->onClick.AddListener(*this, [this] { SetMucVol(true); });
    btnMucMute->onClick.AddListener(*this, [this] { SetMucVol(false); });
    btnShake->onClick.AddListener(*this, [this] { SetRing(false); });
    btnNoShake->onClick.AddListener(*this, [this] { SetRing(true); });
    btnRate->onClick.AddListener(*this, [this] { RateApp(); });
    btnRankingBoard->onClick.AddListener(*this, [this] { OpenRankingBoard(); });
    txtVersion->text = Mavo::AppInfo::Instance().VersionStr;
}

void CommonButtonsCtrl::OnEnable() {
    AudioController::MusicMute.Connect(*this, [this](bool muted) { UpdateMucBtnsState(muted); });
    AudioController::SoundMute.Connect(*this, [this](bool muted) { UpdateSoundBtnsState(muted); });
    // Despite its name, this signal carries true when vibration is on, the reverse of the two mute
    // signals above.
    VibrationController::ShakeMute.Connect(*this, [this](bool on) { UpdateShakeBtnsState(on); });
    // Only a volume of exactly 0 counts as muted; 0.5 shows the button for sound that is on.
    UpdateMucBtnsState(AudioController::GetMusicVolume() == 0);
    UpdateSoundBtnsState(AudioController::GetSoundVolume() == 0);
    // The result is not used: the shake pair changes only through the `ShakeMute` handler
    // connected above.
    VibrationController::GetShakeState();
}

// Undoes the three connections of `OnEnable`, so that opening the panel again does not leave two
// handlers on a signal.
void CommonButtonsCtrl::OnDisable() {
    AudioController::MusicMute.Disconnect(*this);
    AudioController::SoundMute.Disconnect(*this);
    VibrationController::ShakeMute.Disconnect(*this);
}

// `ShowSwitch` wants to know whether the setting is on, so the mute flag is turned round here and
// for music, but not for vibration.
void CommonButtonsCtrl::UpdateSoundBtnsState(bool isMute) {
    ShowSwitch(*btnSoundNor, *btnSoundMute, !isMute);
}

void CommonButtonsCtrl::UpdateMucBtnsState(bool isMute) {
    ShowSwitch(*btnMucNor, *btnMucMute, !isMute);
}

void CommonButtonsCtrl::UpdateShakeBtnsState(bool isShake) {
    ShowSwitch(*btnShake, *btnNoShake, isShake);
}

void CommonButtonsCtrl::SetSoundVol(bool isMute) {
    // A volume of 1 becomes 0, and any other value, 0.5 as well as 0, becomes 1.
    AudioController::SetSoundVolume(AudioController::GetSoundVolume() == 1 ? 0 : 1);
    ReportSwitch("Sound_is_mute", isMute);
}

void CommonButtonsCtrl::SetMucVol(bool isMute) {
    AudioController::SetMusicVolume(AudioController::GetMusicVolume() == 1 ? 0 : 1);
    ReportSwitch("Music_is_mute", isMute);
}

// Unlike the two volume setters, this one sets the state it is given and does not toggle, so a
// repeated call with the same value asks for the same state.
void CommonButtonsCtrl::SetRing(bool isShake) {
    VibrationController::SetVibrate(isShake);
    ReportSwitch("Ring_state", isShake);
}

void CommonButtonsCtrl::RateApp() {
    Mavo::RatePanel::Instance().Show();
}

void CommonButtonsCtrl::ShareLink() {
    Mavo::ScreenshotSharer::Instance().OneStepSharingLink();
}

void CommonButtonsCtrl::OpenRankingBoard() {
    WhenSignedIn([] { GooglePlayManager::ShowLeaderboard(""); });
}

void CommonButtonsCtrl::OpenAchv() {
    WhenSignedIn(GooglePlayManager::ShowAchievementsUI);
}

}  // namespace varnock
