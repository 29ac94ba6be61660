/*
 * Holds one vibration state for the whole game, read from the preferences when a controller
 * starts. Changes are signalled to listeners and saved, and pulses are let through only while the
 * state is on.
 */
#include "services/vibration_controller.h"

#include "platform/device.h"

namespace varnock::Mavo {

using platform::Device;

bool VibrationController::StoredIsOn() {
    return Device::Prefs().GetInt(ISVIBRATE, 1) == 1;
}

void VibrationController::SetVibrate(bool on) {
    if (on == isVibrate_) return;
    // Announced before the field changes, so a listener must use the value it is given:
    // `IsVibrate()` still tells the old one.
    ShakeMute(on);
    isVibrate_ = on;
    Device::Prefs().SetInt(ISVIBRATE, on ? 1 : 0);
    Device::Prefs().Save();
}

void VibrationController::GetShakeState() {
    SetVibrate(StoredIsOn());
    // Needed because `SetVibrate` stays silent when the state is unchanged.
    ShakeMute(isVibrate_);
}

void VibrationController::Impact(HapticKind kind) {
    if (isVibrate_) platform::Haptics::Pulse(kind);
}

void VibrationController::Awake() {
    // Whichever stays, the haptic engine is made ready.
    platform::Haptics::Prepare();
    if (instance_) return Remove();
    instance_ = this;
}

void VibrationController::Start() {
    isVibrate_ = StoredIsOn();
    ShakeMute(isVibrate_);
}

void VibrationController::OnDestroy() {
    platform::Haptics::Release();
}

}  // namespace varnock::Mavo
