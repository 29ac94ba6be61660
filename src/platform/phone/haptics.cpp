/*
 * Adds one line to the haptics journal per call, either a fixed word or the name of the pulse's
 * kind.
 */
#include "platform/phone/haptics.h"

#include "engine/core/names.h"
#include "platform/device.h"

namespace varnock::platform::Haptics {

void Prepare() {
    Device::JournalOf(JournalKind::haptics).Add("prepare");
}

void Pulse(HapticKind kind) {
    Device::JournalOf(JournalKind::haptics).Add(EnumName(kind));
}

void Release() {
    Device::JournalOf(JournalKind::haptics).Add("release");
}

}  // namespace varnock::platform::Haptics
