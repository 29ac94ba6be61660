#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "platform/phone/haptics.h"

namespace varnock::Mavo {

/// The vibration switch of the menu's settings, and the haptic pulses that obey it. The switch is a plain
/// preference; the scene's controller keeps the haptic engine ready while it lives.
class VibrationController : public Component {
public:
    static constexpr char ISVIBRATE[] = "ISVIBRATE";

    /// Carries the switch's state: true is on.
    static inline Signal<bool> ShakeMute;

    /// The live controller, if the scene has one.
    static VibrationController* Instance() { return instance_.Get(); }

    static bool IsVibrate() { return isVibrate_; }
    /// A change is announced, then stored and written at once; setting the same state does nothing.
    static void SetVibrate(bool on);
    /// Takes up the stored state, then announces it, so that a button that has just connected can draw
    /// itself.
    static void GetShakeState();

    static void Impact(HapticKind kind);

private:
    static bool StoredIsOn();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static inline Ref<VibrationController> instance_;
    static inline bool isVibrate_ = true;
};

}  // namespace varnock::Mavo
