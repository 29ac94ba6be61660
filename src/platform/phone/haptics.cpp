#include "platform/phone/haptics.h"

#include "engine/core/names.h"
#include "platform/device.h"

namespace varnock::platform::Haptics {

void Pulse(HapticKind kind) {
    Device::JournalOf(JournalKind::haptics).Add(EnumName(kind));
}

}  // namespace varnock::platform::Haptics
