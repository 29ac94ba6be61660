#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/templates/template.h"
#include "tests/support/log_capture.h"
#include "tools/temporary_folder.h"

namespace varnock {

/// A running engine with an empty scene, all of the game's components and a temporary data folder. An error
/// in the log fails the test, so a test that expects one takes it out of `log.errors`.
class Stage : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    Stage();
    ~Stage() override;

    /// Adds a file to the content folder, such as "templates/prefabs/thing.yaml".
    void AddContent(const std::string& path, const std::string& text);
    /// Instantiates a template written in place.
    GameObject& Spawn(const std::string& yaml, Ref<GameObject> parent = {});

    void RunFrames(int count);
    void Run(float seconds);

    // Points are in logical units. Each of these takes a frame, a tap two.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release(Vec2 point);
    void Tap(Vec2 point);
    void PressKey(Key key);

    LogCapture log;
    TemporaryFolder folder;
    std::optional<Engine> engine;

private:
    int spawned_ = 0;
};

}  // namespace varnock
