#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/voice.h"
#include "engine/core/time.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

/// The device runs a little behind the game; without this the end of a clip would be cut.
constexpr float DEVICE_LATENCY = 0.1f;

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Declare(Settings& settings) {
    settings.Add("clip", clip);
    settings.Add("volume", volume);
    settings.Add("pitch", pitch);
    settings.Add("loop", loop);
    settings.Add("playOnEnable", playOnEnable);
    settings.Operation("Play", this, &AudioSource::Play);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActive()) return;
    state_ = State::Playing;
    secondsLeft_ = clip.Length() + DEVICE_LATENCY;
    // It begins to sound late in this frame, with the volume and pitch that it has by then.
    StartVoice();
    started(*this);
}

void AudioSource::StartVoice() {
    // At the start the speakers are still being found; what plays meanwhile begins when they are there, a
    // few frames late, rather than keep the first picture waiting.
    if (AudioDevice::IsOpenNow()) voice_ = std::make_unique<Voice>(clip);
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    voice_.reset();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) voice_->Pause();
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::LateUpdate() {
    if (state_ != State::Playing) return;
    if (secondsLeft_ <= 0 && !loop) return Stop();
    if (!voice_) StartVoice();
    if (voice_) voice_->Feed(volume, pitch, loop);
    secondsLeft_ -= Time::RealDelta() * pitch;
}

}  // namespace varnock
