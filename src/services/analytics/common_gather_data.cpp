/*
 * Builds an analytics event from parallel lists of keys and values, adds the shared parameters and
 * sends it.
 */
#include "services/analytics/common_gather_data.h"

#include "engine/core/log.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock::CommonGatherData {
namespace {

void Put(platform::EventAttributes& attributes, std::string_view key, std::string_view value) {
    // Erasing first keeps each key unique, and the last value wins: keys a, b, a with values 1, 2,
    // 3 give b=2 and a=3.
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == key; });
    attributes.emplace_back(key, value);
}

}  // namespace

void SetEvent(std::string_view eventId, const std::vector<std::string>& keys,
              const std::vector<std::string>& values) {
    // Lists of different lengths cannot be paired, so the event is logged as an error and not
    // sent.
    if (keys.size() != values.size()) return Log::Error("{} Gather Data param is error", eventId);
    platform::EventAttributes attributes;
    for (std::size_t i = 0; i < keys.size(); ++i) Put(attributes, keys[i], values[i]);
    // Comes after the caller's pairs, so a "day" given by the caller is replaced by the login
    // count.
    SetDefultParam(attributes);
    platform::GameEvents::Event(eventId, attributes);
}

void SetDefultParam(platform::EventAttributes& attributes) {
    Put(attributes, "day", std::to_string(WholeGameCtrl::totalLoginDay));
}

}  // namespace varnock::CommonGatherData
