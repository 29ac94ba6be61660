#pragma once

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "platform/phone/haptics.h"

namespace varnock::Mavo {

/// The vibration switch of the menu's settings, and the haptic pulses that obey it.
class VibrationController : public Singleton<VibrationController> {
public:
    static constexpr char ISVIBRATE[] = "ISVIBRATE";

    /// Carries the switch's state: true is on.
    static inline Signal<bool> ShakeMute;

    static bool IsVibrate();
    /// A change is announced, then stored.
    static void SetVibrate(bool on);
    /// Announces the stored state, so that a button that has just connected can draw itself.
    static void GetShakeState();

    static void Impact(HapticKind kind);
};

}  // namespace varnock::Mavo
