#pragma once

#include "engine/draw/bitmap.h"

namespace varnock {

/// Draws the scene as it is now into a picture of the display's size times `scale`. Needs no window, but is
/// far quicker with one.
Bitmap CaptureScreen(float scale = 1);

}  // namespace varnock
