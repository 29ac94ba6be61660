#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

/// The window's size and the two ways the interface measures it. Pixels count from the bottom left corner,
/// logical and picture units from the centre.
namespace varnock::Display {

/// Logical units span the window, whatever its shape.
inline const Vec2 LOGICAL_SIZE{1000, 1080};
/// Picture units are square; a box of this size always fits the window.
inline const Vec2 DESIGN_SIZE{1920, 1080};

inline Signal<> resized;

Vec2 Size();
void SetSize(Vec2 pixels);

float PixelsPerPictureUnit();
Vec2 LogicalPerPictureUnit();
Vec2 ToLogical(Vec2 pixel);
Vec2 ToPixels(Vec2 logical);

}  // namespace varnock::Display
