#include "engine/window_place.h"

#include <algorithm>

namespace varnock {

PixelBox FitFirstWindow(const PixelBox& usable, glm::ivec2 wanted, glm::ivec2 frame, glm::ivec2 smallest) {
    const glm::ivec2 room = usable.size - frame;
    glm::ivec2 size = wanted;
    if (size.x > room.x || size.y > room.y) {
        // Rounding down keeps both sides inside the room.
        const int height = std::min(room.y, room.x * wanted.y / wanted.x);
        size = {height * wanted.x / wanted.y, height};
    }
    size = glm::max(size, smallest);
    // The window manager puts the frame's corner where the window is asked to be.
    const glm::ivec2 corner = usable.corner + glm::max((room - size) / 2, glm::ivec2(0));
    return {corner, size};
}

}  // namespace varnock
