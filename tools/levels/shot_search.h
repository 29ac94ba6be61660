#pragma once

#include <vector>

#include "tools/levels/level_range.h"

namespace varnock {

/// Finds the drag of each planned shot, and the wait of each `timed` one: of all the arcs through its `aim`,
/// the one that does the most good even when the hand slips. Throws when a point cannot be reached at all.
std::vector<Shot> SearchShots(LevelRange& range, std::vector<Shot> plan);

}  // namespace varnock
