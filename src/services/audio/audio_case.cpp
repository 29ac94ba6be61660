/*
 * Drives one audio source for whoever holds the case. Fades go through FadeVolume, which writes
 * the volume straight into the source, and a custom case hands its source back through
 * AudioController.
 */
#include "services/audio/audio_case.h"

#include "engine/motion/tween.h"
#include "services/audio/audio_controller.h"

namespace varnock::Mavo {

void FadeVolume(AudioSource& source, float from, float to, float time, std::function<void()> done) {
    // An earlier fade would otherwise go on writing to the same volume.
    Tween::KillAll(source);
    source.volume = from;
    Tween& fade = Tween::Value(source, from, to, time, [&source](float volume) { source.volume = volume; });
    fade.SetEase(Ease::Linear);
    if (done) fade.OnComplete(source, std::move(done));
}

AudioCase::AudioCase(const AudioClip& clip, AudioSource& source, Audio_Type type)
    : source(source), type(type) {
    source.clip = clip;
}

void AudioCase::Play() {
    if (source) source->Play();
}

void AudioCase::Stop() {
    if (source) source->Stop();
    endWait_.Stop();
}

void AudioCase::FadeIn(float value, float time) {
    if (source) FadeVolume(*source, 0, value, time, {});
}

void AudioCase::FadeOut(float value, float time, bool stop) {
    if (!source) return;
    // Starts from the present volume, so there is no jump. The lambda keeps its own Ref to the
    // source and so does not depend on this case still existing.
    FadeVolume(*source, source->volume, value, time, [stop, faded = source] {
        if (stop) faded->Stop();
    });
}

AudioCase& AudioCase::OnComplete(std::function<void()> callback) {
    // One wait at a time: a new callback takes the place of the one before.
    endWait_.Stop();
    if (source) endWait_ = source->CallAfter(source->clip.Length(), std::move(callback));
    return *this;
}

void AudioCaseCustom::Play() {
    if (!source || !source->clip) return Log::Info("Audio clip is null");
    Play(source->clip);
}

void AudioCaseCustom::Play(const AudioClip& clip, float pitch) {
    if (!source) return;
    source->clip = clip;
    source->pitch = pitch;
    source->Play();
}

void AudioCaseCustom::SetSourceTypeDefaultSettings(Audio_Type sourceType) {
    if (source) AudioController::SetSourceDefaultSettings(*source, sourceType);
}

void AudioCaseCustom::ReleaseCustomSource(float fadeTime) {
    // Needs a case held by a shared_ptr, as GetCustomSource makes them; the controller looks it up
    // in its list by that pointer.
    AudioController::ReleaseCustomSource(shared_from_this(), fadeTime);
}

}  // namespace varnock::Mavo
