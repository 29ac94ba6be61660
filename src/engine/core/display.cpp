#include "engine/core/display.h"

#include <algorithm>

namespace varnock::Display {
namespace {

Vec2 size = DESIGN_SIZE;

}  // namespace

Vec2 Size() {
    return size;
}

void SetSize(Vec2 pixels) {
    // At least one pixel each way, because the conversions divide by the size.
    pixels = glm::max(pixels, Vec2(1));
    if (pixels == size) return;
    size = pixels;
    // Raised after the change, so listeners already read the new size.
    resized();
}

float PixelsPerPictureUnit() {
    return std::min(size.x / DESIGN_SIZE.x, size.y / DESIGN_SIZE.y);
}

Vec2 LogicalPerPictureUnit() {
    return LOGICAL_SIZE / size * PixelsPerPictureUnit();
}

Vec2 ToLogical(Vec2 pixel) {
    // In a window 1920 pixels wide, pixel 1440 is 750 - 500 = 250 logical units right of the
    // centre.
    return LOGICAL_SIZE / size * pixel - LOGICAL_SIZE / 2.0f;
}

Vec2 ToPixels(Vec2 logical) {
    return (logical / LOGICAL_SIZE + 0.5f) * size;
}

}  // namespace varnock::Display
