/*
 * Runs the engine under a test that moves time by hand: frames have a fixed length, and input is
 * posted first and then met by the next frame. Templates written by a test go to an overlay folder
 * inside the temporary one.
 */
#include "tests/support/stage.h"

#include <gmock/gmock.h>

#include <fstream>

#include "app/game.h"
#include "engine/core/display.h"
#include "platform/device.h"

namespace varnock {

using Kind = Input::Report::Kind;

Stage::Stage() : engine(std::in_place) {
    RegisterGameComponents();
    Content::AddOverlay(folder.path / "content");
    platform::Device::Open(folder.path / "data");
}

Stage::~Stage() {
    // The engine goes while the device is still open, and the log is checked last, so errors
    // during shutdown fail the test too.
    engine.reset();
    platform::Device::Close();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void Stage::AddContent(const std::string& path, const std::string& text) {
    const std::filesystem::path file = folder.path / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

GameObject& Stage::Spawn(const std::string& yaml, Ref<GameObject> parent) {
    // The counter gives each template a file of its own: "test_1", then "test_2".
    const Template source("test_" + std::to_string(++spawned_));
    AddContent(source.File(), yaml);
    return source.Instantiate(parent);
}

void Stage::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine->RunFrame(FRAME);
        platform::Device::Update(FRAME);
    }
}

void Stage::Run(float seconds) {
    // Rounded, since a quotient just below a whole number would lose a frame if cut off: 0.5
    // seconds is 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

void Stage::Press(Vec2 point) {
    Input::Post({Kind::Press, Display::ToPixels(point)});
    RunFrames(1);
}

void Stage::MoveTo(Vec2 point) {
    Input::Post({Kind::Move, Display::ToPixels(point)});
    RunFrames(1);
}

void Stage::Release(Vec2 point) {
    Input::Post({Kind::Release, Display::ToPixels(point)});
    RunFrames(1);
}

void Stage::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Stage::PressKey(Key key) {
    // Both reports reach the same frame, unlike a tap's press and release.
    Input::Post({.kind = Kind::KeyDown, .key = key});
    Input::Post({.kind = Kind::KeyUp, .key = key});
    RunFrames(1);
}

}  // namespace varnock
