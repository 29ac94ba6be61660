#include "services/vibration_controller.h"

#include "platform/device.h"

namespace varnock::Mavo {

using platform::Device;

bool VibrationController::IsVibrate() {
    return Device::Prefs().GetInt(ISVIBRATE, 1) == 1;
}

void VibrationController::SetVibrate(bool on) {
    if (on == IsVibrate()) return;
    ShakeMute(on);
    Device::Prefs().SetInt(ISVIBRATE, on ? 1 : 0);
    Device::Prefs().Save();
}

void VibrationController::GetShakeState() {
    ShakeMute(IsVibrate());
}

void VibrationController::Impact(HapticKind kind) {
    if (IsVibrate()) platform::Haptics::Pulse(kind);
}

}  // namespace varnock::Mavo
