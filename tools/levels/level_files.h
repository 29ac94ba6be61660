#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "tools/arguments.h"
#include "tools/stored_shots.h"

namespace varnock {

/// The levels that the remaining words name, such as "forest/lob" or all of "desert". Without words, every
/// level of the three worlds and of the challenge pool.
std::vector<Template> LevelsNamed(Arguments& words);

/// Replaces the `notes` at the end of the level's file.
void StoreShots(const Template& level, const std::vector<Shot>& shots);

}  // namespace varnock
