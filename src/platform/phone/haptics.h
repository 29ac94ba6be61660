#pragma once

namespace varnock {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// A desktop has nothing to shake, so pulses are written to the data folder's logs/haptics.log.
namespace platform::Haptics {

void Pulse(HapticKind kind);

}  // namespace platform::Haptics
}  // namespace varnock
