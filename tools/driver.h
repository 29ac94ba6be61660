#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/signal.h"
#include "engine/draw/bitmap.h"
#include "engine/input/input.h"
#include "tools/stored_shots.h"
#include "tools/temporary_folder.h"

namespace varnock {

/// Throws when it cannot.
void WritePng(const Bitmap& picture, const std::filesystem::path& file);

/// Plays the assembled game without a window, on a virtual clock, through the pointer and keys alone. Points
/// are in logical units. What cannot be done throws. One to a process: the game's managers live as long as
/// that does.
class Driver {
public:
    struct Options {
        std::uint64_t seed = 1;
        /// A temporary folder when empty.
        std::filesystem::path dataFolder;
        float framesPerSecond = 60;
    };

    struct Pressable {
        std::string name;
        Vec2 at;
    };

    /// Returns with the first scene loaded and started.
    explicit Driver(const Options& options);
    Driver() : Driver(Options{}) {}

    void RunFrame() { RunFrame(frameLength_); }
    void RunFrame(float seconds);
    void Wait(float seconds);
    /// Runs frames until the condition holds; false if it doesn't within the time.
    bool WaitUntil(const std::function<bool()>& condition, float timeLimit);

    // Each of these takes one frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void PressKey(Key key);
    void Type(const std::string& text);

    void TapAt(Vec2 point);
    /// Taps the button object of that name, which must be pressable now.
    void Tap(const std::string& name);
    /// Waits for the button to come to rest first, and closes whatever popup is in the way.
    void TapWhenAble(const std::string& name);
    void Drag(Vec2 from, Vec2 to, bool hold = false);
    void Back() { PressKey(Key::Back); }
    /// What minimising the window does to the game, and what restoring it does. Neither takes a frame.
    void Hide();
    void Show();

    /// Runs frames until a level is in place and takes shots.
    void WaitForLevel();
    /// Plays the shots, mirrored if the level is. The first one's wait counts from now.
    void Shoot(const std::vector<Shot>& shots);
    /// Waits for a level, plays its stored shots and waits for what comes of them. True when that cleared it.
    bool Solve();

    /// The buttons that a press would reach now.
    std::vector<Pressable> Buttons() const;
    bool CanTap(const std::string& name) const;
    /// The class names of the play scene's screens, bottom first.
    std::vector<std::string> States() const;
    /// The texts that are shown now.
    std::vector<std::string> Texts() const;
    /// One line of JSON.
    std::string State() const;
    void Screenshot(const std::filesystem::path& file) const;

    /// For watching what happens between a caller's steps.
    Signal<> beforeFrame;
    Signal<> afterFrame;

    Game& TheGame() { return *game_; }

private:
    std::optional<TemporaryFolder> temporaryData_;
    std::optional<Game> game_;
    float frameLength_;
    Vec2 pointer_{};
};

/// Does one line of the commands that `varnock-dev drive` reads, such as "tap play" or "wait 1".
void RunDriveLine(Driver& driver, const std::string& line);

}  // namespace varnock
