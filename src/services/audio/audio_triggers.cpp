/*
 * Two components that play a configured clip through AudioController: one from its enable and
 * disable hooks and the operation PlayFxSound, the other from Start. The flags decide which hooks
 * act, and an empty clip is skipped.
 */
#include "services/audio/audio_triggers.h"

#include "engine/templates/settings.h"
#include "services/audio/audio_controller.h"

namespace varnock::Mavo {

void AudioFxCtrl::Declare(Settings& settings) {
    settings.Add("audioClip", audioClip);
    settings.Add("isPlayOnEnable", isPlayOnEnable);
    settings.Add("isPlayOnDisable", isPlayOnDisable);
    settings.Operation("PlayFxSound", this, &AudioFxCtrl::PlayFxSound);
}

void AudioFxCtrl::PlayFxSound() {
    if (audioClip && IsEnabled()) AudioController::Play(audioClip);
}

void AudioFxCtrl::OnEnable() {
    if (isPlayOnEnable) PlayFxSound();
}

void AudioFxCtrl::OnDisable() {
    if (isPlayOnDisable) PlayFxSound();
}

void AudioUICtrl::Declare(Settings& settings) {
    settings.Add("audioClip", audioClip);
    settings.Add("isPlayOnAwake", isPlayOnAwake);
}

void AudioUICtrl::Start() {
    // Checked at Start alone, so setting isPlayOnAwake later has no effect.
    if (isPlayOnAwake && audioClip) AudioController::Play(audioClip);
}

}  // namespace varnock::Mavo
