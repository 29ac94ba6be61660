#pragma once

#include <optional>
#include <vector>

#include "engine/templates/template.h"

namespace varnock {

/// One of the shots that a level's file keeps under `notes`.
struct Shot {
    /// From the press to the release, in logical units, for the unmirrored level.
    Vec2 drag{};
    /// Seconds until the release, from the previous one or from when the level opened.
    float wait = 0;
    /// For the search: a point of the level that the arrow should pass through, and whether the wait is to be
    /// found too.
    std::optional<Vec2> aim;
    bool timed = false;

    void Declare(Settings& settings);
};

/// Throws a ContentError when the level has none.
std::vector<Shot> StoredShots(const Template& level);

}  // namespace varnock
