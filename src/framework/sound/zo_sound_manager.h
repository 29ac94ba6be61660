#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace varnock {

/// Plays the play scene's named sounds (see `Sounds`) and its ambience, behind its own switch and at the
/// volumes that the player has set: a volume of 0 silences them.
class ZoSoundManager : public Component {
public:
    /// Throws in a scene that has no "SoundManager".
    static ZoSoundManager& GetInstance();

    /// Turns the switch on when the sound volume is not 0.
    void Init();

    /// Gives the clip, or an empty one when nothing plays. A name plays at most once in a frame.
    AudioClip PlaySound(const std::string& name, float volume);
    void PlaySoundOnce(const std::string& name, float volume) { PlaySound(name, volume); }
    AudioClip PlayMusic();

    /// Also saves the switch and the sound volume, and starts, resumes or pauses the ambience.
    void SetSoundEnabled(bool enabled);
    bool IsSoundEnabled() const { return soundEnabled_; }
    /// Flips the switch and nothing else.
    void ToggleSound() { soundEnabled_ = !soundEnabled_; }
    void UpdateSoundsData() { soundPlayedThisFrame_.clear(); }

private:
    void LateUpdate() override { UpdateSoundsData(); }

    static inline Ref<ZoSoundManager> instance_;
    Ref<AudioSource> musicSource_;
    std::vector<std::string> soundPlayedThisFrame_;
    bool soundEnabled_ = false;
};

}  // namespace varnock
