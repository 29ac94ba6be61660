/*
 * Plays a generated sine tone through the mixer into a loopback device and measures what comes
 * out. Hearing writes the tone and loads it as a clip; After advances the frames, collects the
 * samples and turns a tenth of a second of them into loudness and pitch. The tests first measure
 * an unaltered sound and then express later loudness as a ratio to it.
 */
#include "services/audio/audio_controller.h"

#include "engine/audio/audio_device.h"
#include "screens/shell/whole_game_ctrl.h"
#include "tests/support/stage.h"

namespace varnock::Mavo {
namespace {

constexpr float TONE_HERTZ = 440;

/// Listens to a steady tone through the real mixer.
class Hearing : public Stage {
protected:
    struct Heard {
        float loudness = 0;
        float hertz = 0;
    };

    Hearing() {
        AudioDevice::OpenLoopback();
        Template("prefabs/wholegamectrl").Instantiate();
        WriteTone();
    }
    ~Hearing() override { AudioController::ReleaseStreams(); }

    /// Ten seconds of 16-bit mono in the AU format, which the decoder knows by its header.
    void WriteTone() {
        std::string file = ".snd";
        // Writes the highest byte first, as AU requires: 24 in four bytes becomes 0, 0, 0, 24.
        const auto append = [&](int value, int bytes) {
            while (bytes-- > 0) file += static_cast<char>(value >> 8 * bytes);
        };
        constexpr int RATE = AudioDevice::LOOPBACK_RATE;
        // The five fields after the magic word are data offset, data size, encoding, rate and
        // channels. The offset is 24 because the magic word and the fields take 4 + 5 * 4 bytes.
        for (const int field : {24, 10 * RATE * 2, 3, RATE, 1}) append(field, 4);
        for (int i = 0; i < 10 * RATE; ++i)
            append(static_cast<int>(16000 * std::sin(2.0 * PI * TONE_HERTZ * i / RATE)), 2);
        AddContent("audio/tone.ogg", file);
        tone = AudioClip::Load("tone");
    }

    std::vector<float> Mix(float seconds) {
        std::vector<float> mix;
        for (long frame = std::lround(seconds / FRAME); frame > 0; --frame) {
            RunFrames(1);
            std::ranges::copy(AudioDevice::Listen(FRAME), std::back_inserter(mix));
        }
        return mix;
    }

    /// The tenth of a second that follows a wait.
    Heard After(float wait = 0.1f) {
        Mix(wait);
        const std::vector<float> mix = Mix(0.1f);
        float energy = 0, rises = 0;
        // Starts at 1 because each sample is compared with the one before. The tone rises through
        // zero once per cycle, so 44 rises in a tenth of a second mean 440 hertz, and the result
        // moves in steps of 10.
        for (std::size_t i = 1; i < mix.size(); ++i) {
            energy += mix[i] * mix[i];
            rises += mix[i - 1] < 0 && mix[i] >= 0;
        }
        return {std::sqrt(energy / static_cast<float>(mix.size())), rises * 10};
    }

    float FullLoudness() {
        AudioController::Play(tone);
        const float full = After().loudness;
        AudioController::ReleaseSounds();
        return full;
    }

    AudioClip tone;
};

TEST_F(Hearing, ShareVolumePitchAndMuteShapeASound) {
    const float full = FullLoudness();
    ASSERT_GT(full, 0.1f);
    AudioController::SetSoundVolume(0.5f);
    AudioController::Play(tone, 0.5f, 1.5f);
    const Heard heard = After();
    // Volume and share multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(heard.loudness / full, 0.25, 0.02);
    EXPECT_NEAR(heard.hertz, 1.5f * TONE_HERTZ, 15);

    AudioController::SetMusicVolume(0);
    EXPECT_GT(After().loudness / full, 0.2);
    AudioController::SetSoundVolume(0);
    EXPECT_LT(After().loudness / full, 0.001);
}

TEST_F(Hearing, MusicFadesInAndOut) {
    const float full = FullLoudness();
    const auto music = AudioController::PlaySmartMusic(tone);
    music->FadeIn(1, 2);
    // The window runs from 0.45 to 0.55 seconds, around a quarter of the two-second fade.
    EXPECT_NEAR(After(0.45f).loudness / full, 0.25, 0.04);
    EXPECT_NEAR(After(1.6f).loudness / full, 1, 0.04);
    AudioController::StopStream(music, 1);
    EXPECT_NEAR(After(0.45f).loudness / full, 0.5, 0.04);
    EXPECT_LT(After(0.6f).loudness / full, 0.001);
}

TEST_F(Hearing, MutingWinsOverAFadeAndCanBeUndone) {
    const float full = FullLoudness();
    AudioController::PlaySmartMusic(tone)->FadeIn(1, 2);
    Mix(0.5f);
    AudioController::SetMusicVolume(0);
    EXPECT_LT(After(0.5f).loudness / full, 0.001);
    AudioController::SetMusicVolume(1);
    // The window lies about 1.2 to 1.3 seconds after the fade began, where it would have reached
    // some 0.6. Full loudness shows that unmuting does not resume the fade.
    EXPECT_NEAR(After().loudness / full, 1, 0.04);

    WholeGameCtrl::OnPauseStateChanged(true);
    EXPECT_LT(After().loudness / full, 0.001);
    WholeGameCtrl::OnPauseStateChanged(false);
    EXPECT_NEAR(After().loudness / full, 1, 0.04);
}

TEST_F(Hearing, AnOldScenesFadeDoesNotStopTheNewScenesMusic) {
    const float full = FullLoudness();
    AudioController::StopStream(AudioController::PlaySmartMusic(tone), 1);
    AudioController::GetCustomSource(true, Audio_Type::Sound)->Play(tone);
    WholeGameCtrl::OnSceneChanged();
    EXPECT_LT(After().loudness / full, 0.001);
    AudioController::PlayMusic(tone);
    // By now the old one-second fade would have run out, so if it still acted on the new music
    // there would be silence.
    EXPECT_NEAR(After(1.2f).loudness / full, 1, 0.04);
}

TEST_F(Hearing, WhatPlaysBeforeTheSpeakersAreOpenIsHeardOnceTheyAre) {
    const float full = FullLoudness();
    AudioDevice::Close();
    AudioController::PlayMusic(tone);
    RunFrames(2);
    AudioDevice::OpenLoopback();
    EXPECT_NEAR(After().loudness / full, 1, 0.04);
}

}  // namespace
}  // namespace varnock::Mavo
