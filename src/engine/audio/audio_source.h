#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/scene/game_object.h"

namespace varnock {

class Voice;

/// Plays one clip at a time. Whether it is playing follows the engine's clock, not the device, so the game
/// behaves the same with and without sound.
class AudioSource : public Component {
public:
    /// Raised whenever any source starts a clip.
    static inline Signal<const AudioSource&> started;

    AudioClip clip;
    /// From 0 to 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    AudioSource();
    ~AudioSource() override;
    void Declare(Settings& settings) override;

    /// From the start of the clip. Does nothing without a clip or while inactive.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const { return state_ == State::Playing; }

private:
    void StartVoice();
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    State state_ = State::Stopped;
    float secondsLeft_ = 0;
    std::unique_ptr<Voice> voice_;
};

}  // namespace varnock
