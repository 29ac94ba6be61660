#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio_source.h"

namespace varnock::Mavo {

enum class Audio_Type { Music, Sound };

/// A hold on the source that a clip plays on. It does nothing once that source is gone.
class AudioCase {
public:
    const Ref<AudioSource> source;
    const Audio_Type type;

    AudioCase(const AudioClip& clip, AudioSource& source, Audio_Type type);
    virtual ~AudioCase() = default;

    virtual void Play();
    /// Also cancels `OnComplete`.
    void Stop();
    /// From silence to that volume.
    void FadeIn(float value, float time);
    void FadeOut(float value, float time, bool stop);
    /// Calls back after the clip's length from now.
    AudioCase& OnComplete(std::function<void()> callback);

private:
    RoutineHandle endWait_;
};

/// A source of its holder's own, which no other sound takes.
class AudioCaseCustom : public AudioCase, public std::enable_shared_from_this<AudioCaseCustom> {
public:
    /// It is released when the scene changes.
    const bool autoRelease;

    AudioCaseCustom(AudioSource& source, bool autoRelease)
        : AudioCase({}, source, Audio_Type::Sound), autoRelease(autoRelease) {}

    void Play() override;
    void Play(const AudioClip& clip, float pitch = 1);
    void SetSourceTypeDefaultSettings(Audio_Type sourceType);
    void ReleaseCustomSource(float fadeTime);
};

/// Replaces any fade of that source by a straight one. `done` may be empty.
void FadeVolume(AudioSource& source, float from, float to, float time, std::function<void()> done);

}  // namespace varnock::Mavo
