/*
 * Stores each dot's state as 1 or 0 in the device preferences, under a key built from the type's
 * name, and signals what was set.
 */
#include "progress/red_point_manager.h"

#include "engine/core/names.h"
#include "platform/device.h"

namespace varnock {

std::string RedPointManager::GetPrefKey(RedPointType type) {
    return fmt::format(prefixRedPointLocPrefKey, EnumName(type));
}

bool RedPointManager::GetRedPointState(RedPointType type) const {
    return platform::Device::Prefs().GetInt(GetPrefKey(type)) == 1;
}

void RedPointManager::SetRedPointState(RedPointType type, bool state) {
    platform::Device::Prefs().SetInt(GetPrefKey(type), state ? 1 : 0);
    // Raised after storing, so a listener that reads the state gets the new one.
    actOnRedPointStateChange(type, state);
}

}  // namespace varnock
