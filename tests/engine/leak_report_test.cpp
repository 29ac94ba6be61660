#include "engine/leak_report.h"

#include <SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/content.h"
#include "engine/window.h"
#include "tests/support/virtual_screen.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr auto LONGEST_START = 60s;
/// Time for the game's first pictures once it has started.
constexpr auto PLAYED = 2s;

struct Ended {
    int status = -1;
    std::string errors;
};

std::string Read(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Starts the real game on the display, lets it draw, ends it as a system does and waits for it.
Ended PlayAndTerminate(const VirtualScreen& screen) {
    const TemporaryFolder data;
    const std::filesystem::path errors = data.path / "errors.txt";
    const pid_t game = StartGame(screen, data.path, errors);
    // The game writes its preferences as soon as it runs.
    const auto giveUp = std::chrono::steady_clock::now() + LONGEST_START;
    while (!std::filesystem::exists(data.path / "Varnock" / "preferences.json") &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(100ms);
    std::this_thread::sleep_for(PLAYED);
    kill(game, SIGTERM);
    Ended ended;
    waitpid(game, &ended.status, 0);
    ended.errors = Read(errors);
    return ended;
}

// The window's system libraries leave blocks behind that are none of the game's; the leak check in the
// sanitizer build must not turn a clean end into a failure.
TEST(LeakReport, TheGameEndedBySigtermExitsWithZero) {
    const VirtualScreen screen;
    const Ended ended = PlayAndTerminate(screen);
    EXPECT_EQ(ended.status, 0) << "as waitpid gives it";
    EXPECT_THAT(ended.errors, Not(HasSubstr("LeakSanitizer")));
}

// Volatile, so that the compiler keeps the blocks that nothing reads.
int* volatile lostBlock = nullptr;
SDL_Surface* volatile lostSurface = nullptr;

/// Loses a block of its own and one made by a system library at its asking, with a window open and closed
/// as the game has it, and ends as a program does.
[[noreturn]] void LeakOnPurpose() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    {
        const VideoSystem video;
        const Window window(video, "", {{0, 0}, Window::MIN_SIZE});
        lostBlock = new int[64];
        lostBlock = nullptr;
        lostSurface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        lostSurface = nullptr;
    }
    std::exit(EXIT_SUCCESS);
}

TEST(LeakReport, ALeakOfTheGamesOwnStillFails) {
#if !VARNOCK_ADDRESS_SANITIZER
    GTEST_SKIP() << "only the sanitizer build checks for leaks";
#endif
    const TemporaryFolder folder;
    const std::filesystem::path errors = folder.path / "errors.txt";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        LeakOnPurpose();
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::string report = Read(errors);
    const bool failed = WIFEXITED(status) && WEXITSTATUS(status) != 0;
    EXPECT_TRUE(failed) << "status " << status;
    EXPECT_THAT(report, HasSubstr("LeakSanitizer: detected memory leaks"));
    EXPECT_THAT(report, HasSubstr("LeakOnPurpose"));
    EXPECT_THAT(report, HasSubstr("libSDL2"));
}

}  // namespace
}  // namespace varnock
