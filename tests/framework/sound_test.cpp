/*
 * Plays a click and the music under several stored volumes, and reads the volume of each source as
 * it starts. A listener on AudioSource::started files the sources by clip, so a clip that never
 * started is told apart from a quiet one.
 */
#include "framework/sound/zo_sound_manager.h"

#include <map>

#include "framework/sounds.h"
#include "services/audio/audio_controller.h"
#include "tests/support/state_stage.h"

namespace varnock {
namespace {

using Mavo::AudioController;
using SoundPlayer = StateStage;

TEST_F(SoundPlayer, PlaysAtItsOwnVolumeTimesTheStoredOneAndNothingAt0) {
    // Stands for "not started"; no real volume is negative.
    constexpr float NONE = -1;
    const struct {
        float sound, music;
        float click, ambience;
    } rows[] = {
        {1, 1, 0.5f, 0.3f},
        {0.5f, 0.5f, 0.25f, 0.15f},
        {1, 0, 0.5f, NONE},
        {0, 1, NONE, NONE},
    };
    std::map<std::string, Ref<const AudioSource>> started;
    Entity ear;
    AudioSource::started.Connect(ear,
                                 [&](const AudioSource& source) { started[source.clip.Path()] = source; });
    const auto volumeOf = [&](const std::string& clip) {
        // Looks before it indexes, because indexing a map adds an empty entry for a missing clip.
        return started.contains(clip) ? started[clip]->volume : NONE;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "sound " << row.sound << ", music " << row.music);
        AudioController::SetSoundVolume(row.sound);
        AudioController::SetMusicVolume(row.music);
        ZoSoundManager& sounds = ZoSoundManager::GetInstance();
        sounds.Init();
        // Cleared after Init, so only what the two calls below start is judged. At half volume the
        // click gives 0.5 * 0.5 = 0.25. In the last row a sound volume of 0 silences the music
        // too.
        started.clear();
        sounds.PlaySound(Sounds::CLICK, 0.5f);
        sounds.PlayMusic();
        EXPECT_FLOAT_EQ(volumeOf("sound/click"), row.click);
        EXPECT_FLOAT_EQ(volumeOf("sound/music"), row.ambience);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace varnock
