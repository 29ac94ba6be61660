#pragma once

#include <cstdint>

#include "tools/jobs.h"

namespace varnock {

/// Runs a game in real time whose progress grows with every frame, kills it at a random moment, and checks
/// that it starts again with all that was more than a second old. Call it from a job.
JobResult KillWhileSaving(std::uint64_t seed);

}  // namespace varnock
