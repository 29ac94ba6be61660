/*
 * Adds the frame-rate label to a running game, checks the text and colour it settles on, then taps
 * through to the scene Game and expects the same text there.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "screens/debug/debug_aids.h"
#include "tests/support/log_capture.h"
#include "tools/driver.h"

namespace varnock {
namespace {

TEST(DebugAids, TheFrameRateLabelSettlesInItsColourAndOutlivesTheScene) {
    LogCapture log;
    // One over 0.03 makes a frame last 30 ms, which is 33.3 frames a second, shown as 33.
    Driver game({.framesPerSecond = 1 / 0.03f});
    GameObject::Create("frame_rate").AddComponent<FPSDisplay>();
    game.Wait(5);
    const auto label = Scene::FindComponent<FPSDisplay>()->Object().GetComponentInChildren<Text>();
    EXPECT_EQ(label->text, "30.0 ms (33 fps)");
    EXPECT_EQ(label->color, Color(1, 0.647f, 0, 1));

    game.Tap("play");
    game.Wait(1);
    game.Tap("world_FOREST");
    game.Wait(1);
    game.Tap("round_1");
    game.Wait(2);
    ASSERT_EQ(Scene::Name(), "Game");
    EXPECT_THAT(game.Texts(), testing::Contains("30.0 ms (33 fps)"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace varnock
