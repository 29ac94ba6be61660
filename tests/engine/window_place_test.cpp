#include "engine/window_place.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/window.h"

namespace varnock {
namespace {

std::string Text(const PixelBox& box) {
    return fmt::format("{}x{} at {},{}", box.size.x, box.size.y, box.corner.x, box.corner.y);
}

struct Screen {
    PixelBox usable;
    PixelBox expected;
};

// Each screen's usable area, and where the first window goes in it. The window manager's frame must stay
// inside, or its title bar and the buttons at the window's edges can't be reached.
TEST(FirstWindow, FitsTheScreenWithItsFrameAndIsCentred) {
    const Screen screens[] = {
        {{{0, 0}, {800, 600}}, {{0, 55}, {784, 441}}},
        {{{0, 0}, {1280, 720}}, {{35, 0}, {1194, 672}}},
        {{{0, 0}, {1366, 768}}, {{35, 0}, {1280, 720}}},
        {{{0, 0}, {1920, 1080}}, {{312, 156}, {1280, 720}}},
        {{{0, 0}, {3840, 2160}}, {{1272, 696}, {1280, 720}}},
        // A panel along the top, and a second screen to the right of the first.
        {{{0, 27}, {1366, 741}}, {{59, 27}, {1232, 693}}},
        {{{1920, 0}, {1366, 768}}, {{1955, 0}, {1280, 720}}},
        // Too small for the smallest window: its title bar at least stays on the screen.
        {{{0, 0}, {400, 300}}, {{0, 0}, Window::MIN_SIZE}},
    };
    for (const Screen& screen : screens) {
        const PixelBox place =
            FitFirstWindow(screen.usable, Window::FIRST_SIZE, Window::FRAME_ALLOWANCE, Window::MIN_SIZE);
        const glm::ivec2 area = screen.usable.size;
        SCOPED_TRACE(testing::Message() << "on " << area.x << "x" << area.y);
        EXPECT_EQ(Text(place), Text(screen.expected));
        if (place.size == Window::MIN_SIZE) continue;
        const glm::ivec2 frameEnd = place.corner + place.size + Window::FRAME_ALLOWANCE;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(place.corner, screen.usable.corner)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(frameEnd, screen.usable.corner + area)));
        EXPECT_NEAR(place.size.x * 9, place.size.y * 16, 16) << "stays 16:9";
    }
}

}  // namespace
}  // namespace varnock
