#pragma once

#include <cstdint>
#include <utility>

#include "engine/templates/template.h"

// Each of these runs a game or opens a window, so it needs a process of its own. Times are milliseconds.
namespace varnock::Measure {

using Pair = std::pair<double, double>;

/// The one with the most bodies and rope segments.
Template BusiestLevel();

/// A whole frame with one physics step, and Box2D alone stepping the same bodies.
Pair Step(const Template& level, std::uint64_t seed);
/// Drawing the level, and drawing one blended picture over the window.
Pair Draw(const Template& level, std::uint64_t seed);
/// Over the first 20 rounds: game time over wall time, and the 99.9th percentile of a frame.
Pair Frames(std::uint64_t seed);
/// In MiB, with drawing: the peak, and what more is resident after the 100th round played than after the
/// 20th.
Pair Memory(std::uint64_t seed);

}  // namespace varnock::Measure
