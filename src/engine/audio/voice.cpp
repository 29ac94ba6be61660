/*
 * Streams a sound file through one OpenAL source, a buffer at a time. Buffers go round between the
 * idle list and the source's queue: each feeding takes back those that were played, decodes at
 * most one more and starts the source if it stands still.
 */
#include "engine/audio/voice.h"

#include <algorithm>

namespace varnock {
namespace {

/// Six of these last about a second, which outlasts any hitch of the frame loop.
constexpr int BUFFER_FRAMES = 8192;

ALint Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

Voice::Voice(const AudioClip& clip) : file_(clip.File().string()) {
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    idle_.assign(buffers_.begin(), buffers_.end());
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still queued.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void Voice::Feed(float volume, float pitch, bool loop) {
    alSourcef(source_, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcef(source_, AL_PITCH, pitch);

    for (int played = Query(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &idle_.emplace_back());
    }
    // One buffer a frame is plenty, and spreads the decoding.
    if (!idle_.empty() && Queue(idle_.back(), loop)) idle_.pop_back();
    // Starts a new, paused or starved source. One that ran dry since the loop above still holds
    // played buffers, and starting it now would repeat them; the next call takes them back first.
    if (idle_.size() < buffers_.size() && Query(source_, AL_SOURCE_STATE) != AL_PLAYING &&
        Query(source_, AL_BUFFERS_PROCESSED) == 0) {
        alSourcePlay(source_);
    }
}

void Voice::Pause() {
    alSourcePause(source_);
}

bool Voice::Queue(ALuint buffer, bool loop) {
    const int channels = file_.channels();
    if (file_.error() || channels > 2) return false;

    std::vector<short> samples(BUFFER_FRAMES * channels);
    sf_count_t frames = file_.readf(samples.data(), BUFFER_FRAMES);
    // With 3000 frames left before the end, the other 5192 come from the beginning, so a loop has
    // no gap.
    if (frames < BUFFER_FRAMES && loop) {
        file_.seek(0, SEEK_SET);
        frames += file_.readf(samples.data() + frames * channels, BUFFER_FRAMES - frames);
    }
    // At the end of a clip that does not loop, the buffer stays idle while the queued ones play
    // out.
    if (frames <= 0) return false;

    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(short)), file_.samplerate());
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

}  // namespace varnock
