/*
 * Keeps one OpenAL device and context for the whole process, either on the speakers or on a
 * loopback that renders into memory. Each way of opening first closes what was there, and closing
 * first waits for an opening that still runs on its own thread, so the two pointers are not
 * changed from both sides at once. Without a device the context stays null, which is what the
 * queries report.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <future>

#include "engine/core/log.h"

namespace varnock::AudioDevice {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
/// The speakers being found on a thread of their own.
std::future<void> opening;

void WaitForOpening() {
    // Taking the result leaves the future invalid, so later calls return at once.
    if (opening.valid()) opening.get();
}

// The order matters: a context must not be current when it is destroyed, and must be gone before
// its device closes. The pointers end up null, so a second call does nothing.
void Release() {
    if (context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(std::exchange(context, nullptr));
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void Open(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context && alcMakeContextCurrent(context)) return;
    Log::Info("no audio device; running silently");
    // The device may have opened although its context failed, so whatever half exists is given
    // back.
    Release();
}

/// On a machine without sound, the libraries fill the terminal with complaints while they look for a device.
ALCdevice* OpenQuietly() {
    const Log::StandardErrorAside quiet;
    return alcOpenDevice(nullptr);
}

}  // namespace

void OpenSpeakers() {
    Close();
    Open(OpenQuietly(), nullptr);
}

void OpenSpeakersSoon() {
    Close();
    opening = std::async(std::launch::async, [] { Open(OpenQuietly(), nullptr); });
}

void OpenLoopback() {
    Close();
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_MONO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             LOOPBACK_RATE,
                             0};
    Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

void Close() {
    WaitForOpening();
    Release();
}

bool IsOpen() {
    WaitForOpening();
    return context != nullptr;
}

bool IsOpenNow() {
    // A wait of zero seconds only asks whether the thread is done. Once it is, IsOpen collects the
    // result without blocking.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    return IsOpen();
}

std::vector<float> Listen(float seconds) {
    // A frame of 1/60 second gives 735 samples. They start at zero, so without a device the result
    // is silence of the right length.
    std::vector<float> samples(std::lround(seconds * LOOPBACK_RATE));
    if (IsOpen()) alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace varnock::AudioDevice
