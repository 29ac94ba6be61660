#pragma once

namespace varnock {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// A desktop has nothing to shake, so what a phone would be asked is written to the data folder's
/// logs/haptics.log.
namespace platform::Haptics {

/// Gets the haptic engine ready, on a phone that needs it.
void Prepare();
void Pulse(HapticKind kind);
void Release();

}  // namespace platform::Haptics
}  // namespace varnock
