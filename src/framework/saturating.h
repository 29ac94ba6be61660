#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace varnock {

/// Adds to a balance or a counter, stopping at the limits of an int, and gives the result.
constexpr int AddSaturating(int& total, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return total = static_cast<int>(std::clamp<std::int64_t>(total + amount, Limits::min(), Limits::max()));
}

}  // namespace varnock
