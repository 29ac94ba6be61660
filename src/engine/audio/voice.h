#pragma once

#include <AL/al.h>
#include <sndfile.hh>

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace varnock {

/// One clip streaming to the open device.
class Voice {
public:
    explicit Voice(const AudioClip& clip);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Keeps the stream filled and playing. Call it every frame.
    void Feed(float volume, float pitch, bool loop);
    void Pause();

private:
    bool Queue(ALuint buffer, bool loop);

    SndfileHandle file_;
    ALuint source_ = 0;
    std::array<ALuint, 6> buffers_{};
    std::vector<ALuint> idle_;
};

}  // namespace varnock
