#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "services/audio/audio_case.h"

namespace varnock::Mavo {

/// Plays the game's sounds and music at the volumes that the player has set. It lives on the root object.
class AudioController : public Component {
public:
    /// Raised whenever that volume is read or set: true when it is 0.
    static inline Signal<bool> MusicMute;
    static inline Signal<bool> SoundMute;

    /// Plays a sound at a share of the sound volume.
    static void Play(const AudioClip& clip, float share = 1, float pitch = 1) {
        PlaySound(clip, Audio_Type::Sound, share, pitch);
    }
    static void PlaySound(const AudioClip& clip, Audio_Type type, float volumePercentage, float pitch);
    static void PlayMusic(const AudioClip& clip, float volumePercentage = 1);
    static std::shared_ptr<AudioCase> PlaySmartMusic(const AudioClip& clip, float volumePercentage = 1);
    static std::shared_ptr<AudioCase> PlaySmartSound(const AudioClip& clip, Audio_Type type);

    /// At once when `fadeTime` is 0. A custom case is released; a null case is ignored.
    static void StopStream(const std::shared_ptr<AudioCase>& audioCase, float fadeTime);

    static std::shared_ptr<AudioCaseCustom> GetCustomSource(bool autoRelease, Audio_Type audioType);
    static void ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime);

    /// The three below, as at a change of scene.
    static void ReleaseStreams();
    static void ReleaseMusic();
    static void ReleaseSounds();
    /// Only those with `autoRelease`.
    static void ReleaseCustomStreams();

    static float GetMusicVolume() { return GetVolume(Audio_Type::Music); }
    static float GetSoundVolume() { return GetVolume(Audio_Type::Sound); }
    // These store the volume and apply it to what is playing.
    static void SetMusicVolume(float volume) { SetVolume(Audio_Type::Music, volume); }
    static void SetSoundVolume(float volume) { SetVolume(Audio_Type::Sound, volume); }

    static void SetSourceDefaultSettings(AudioSource& source, Audio_Type type);

private:
    using Sources = std::vector<Ref<AudioSource>>;

    static AudioController& Instance();
    static float GetVolume(Audio_Type type);
    static void SetVolume(Audio_Type type, float volume);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    AudioSource& CreateSource(const std::string& prefix);
    /// An idle pooled source with the type's defaults, listed as active under `listedAs`.
    AudioSource& TakeSource(Audio_Type type, Audio_Type listedAs);
    Sources& Active(Audio_Type type) { return type == Audio_Type::Sound ? activeSounds_ : activeMusic_; }
    void ReleaseAll(Audio_Type type);
    void PauseAudio(bool paused);

    static inline Ref<AudioController> instance_;
    Sources audioSources_;
    Sources activeSounds_;
    Sources activeMusic_;
    std::deque<Ref<AudioSource>> customSources_;
    std::vector<std::shared_ptr<AudioCaseCustom>> activeCustomSourcesCases_;
    int lastSourceID_ = 0;
};

}  // namespace varnock::Mavo
