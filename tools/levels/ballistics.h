#pragma once

#include <vector>

#include "engine/core/math.h"

namespace varnock {

/// The drags whose arrows would pass through a point of the open, unmirrored level without first striking
/// something solid that stands still, from the flattest to the highest. A rough guess, to be tried out.
std::vector<Vec2> DragsThrough(Vec2 point);

/// The direct drag at full power, whatever is in the way.
Vec2 StraightDragAt(Vec2 point);

}  // namespace varnock
