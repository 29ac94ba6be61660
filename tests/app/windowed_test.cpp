#include "app/windowed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/draw/capture.h"
#include "engine/engine.h"
#include "engine/window.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

/// The share of a picture's pixels that are not black.
double LitShare(const Bitmap& picture) {
    const auto lit =
        std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; });
    return static_cast<double>(lit) / static_cast<double>(picture.pixels.size());
}

// The game's first frame is made on another thread while the window opens; from its first picture on it runs
// on the thread that has the window.
TEST(Windowed, TheTitleIsDrawnAndTheGameGoesOnOnTheWindowsThread) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const TemporaryFolder data;
    const std::thread::id windowThread = std::this_thread::get_id();
    int pictures = 0;
    bool allOnWindowThread = true;
    double lit = 0;
    PlayInWindow(data.path, [&](Window&) {
        allOnWindowThread = allOnWindowThread && std::this_thread::get_id() == windowThread;
        if (++pictures == 1) lit = LitShare(CaptureScreen(0.25f));
        if (pictures == 3) Engine::Quit();
    });
    EXPECT_EQ(pictures, 3);
    EXPECT_TRUE(allOnWindowThread);
    EXPECT_GT(lit, 0.9);
}

}  // namespace
}  // namespace varnock
