#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/phone/analytics.h"

/// Sends game events with the player's login-day count added as "day".
namespace varnock::CommonGatherData {

/// Lists of different lengths are logged as an error, and nothing is sent.
void SetEvent(std::string_view eventId, const std::vector<std::string>& keys,
              const std::vector<std::string>& values);

/// A template only so that a braced list of two texts is never taken for one text between two pointers.
template <std::convertible_to<std::string_view> Key>
void SetEvent(std::string_view eventId, const Key& key, std::string_view value) {
    SetEvent(eventId, std::vector{std::string(key)}, std::vector{std::string(value)});
}

/// Adds "day", in place of any that is there.
void SetDefultParam(platform::EventAttributes& attributes);

}  // namespace varnock::CommonGatherData
