#pragma once

#include <gmock/gmock.h>

#include "play/state/play_state.h"
#include "tests/support/log_capture.h"
#include "tools/driver.h"

namespace varnock {

/// The whole game, played from the title screen into a round. An error in the log fails the test.
class Field : public testing::Test {
protected:
    Field();
    ~Field() override;

    /// Before `Enter`: replaces the forest's rounds by one of these levels, each a path or a whole template.
    void UseLevels(const std::vector<std::string>& levels);
    /// A level of one arrow with the archer at x and these further children, in YAML's flow style.
    static std::string LevelOf(const std::string& children, int archerX = -650, bool ground = true);

    /// Starts the game and taps its way to the forest's first round. Returns when its first level is open.
    void Enter(const Driver::Options& options = {});
    /// From the title screen. Returns as soon as the play state is there.
    void TapIntoRound(int number);

    static PlayState& Play() { return *PlayState::GetInstance(); }
    /// Fires by that drag and gives the arrow.
    Ref<ArrowController> Fire(Vec2 drag);
    /// From the level's centre.
    static Vec2 PlaceOf(const Component& thing);
    /// The class name of the top screen.
    static std::string TopScreen();
    bool WaitForScreen(const std::string& name);

    LogCapture log;
    TemporaryFolder overlay;
    /// The clips that have started, by path.
    std::vector<std::string> sounds;
    Entity listener;
    std::optional<Driver> game;
};

}  // namespace varnock
