#pragma once

#include <vector>

/// Where the sound goes. Until it is opened, or when the machine has no device, the game runs silently and
/// otherwise the same.
namespace varnock::AudioDevice {

inline constexpr int LOOPBACK_RATE = 44100;

void OpenSpeakers();
/// Opens the speakers on a thread of its own, since finding them takes as long as a few frames.
void OpenSpeakersSoon();
/// Mixes into memory instead, for `Listen`.
void OpenLoopback();
void Close();
/// Waits while the speakers are being found.
bool IsOpen();
/// False while the speakers are still being found.
bool IsOpenNow();

/// The next stretch of the loopback mix, in mono. Call it after each frame with that frame's length.
std::vector<float> Listen(float seconds);

}  // namespace varnock::AudioDevice
