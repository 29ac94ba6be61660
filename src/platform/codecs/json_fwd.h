#pragma once

#include <nlohmann/json_fwd.hpp>

namespace varnock {

/// Keeps members in the order they were added, which the stored and wire formats depend on.
using Json = nlohmann::ordered_json;

}  // namespace varnock
