#pragma once

#include <glm/glm.hpp>

namespace varnock {

/// A box of screen pixels, counted from the top left corner as the window system counts them.
struct PixelBox {
    glm::ivec2 corner{};
    glm::ivec2 size{};

    bool operator==(const PixelBox&) const = default;
};

/// Where the first window goes in the part of a display that panels leave free. It is `wanted` when that
/// fits together with `frame`, the room that the window manager's title bar and borders may take; otherwise
/// the largest size of the same shape that does, but never smaller than `smallest`. Its frame is centred in
/// the area, and its top left corner is never left outside it, where the title bar is.
PixelBox FitFirstWindow(const PixelBox& usable, glm::ivec2 wanted, glm::ivec2 frame, glm::ivec2 smallest);

}  // namespace varnock
