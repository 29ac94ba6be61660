#pragma once

#include <string_view>

#include "engine/core/signal.h"

/// Values that a phone would fetch from a service. Here they are in content/config/remote_settings.yaml.
namespace varnock::platform::RemoteSettings {

inline Signal<> updated;

/// Reads the values and raises `updated`. A bad file is logged, and the values held so far stay.
void Fetch();

// The fallback stands in for a key that is missing, or of the wrong type, or not fetched yet.
int GetInt(std::string_view key, int fallback);
bool GetBool(std::string_view key, bool fallback);

}  // namespace varnock::platform::RemoteSettings
