#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "platform/storage/files.h"
#include "tests/support/virtual_screen.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

using namespace std::chrono_literals;

/// Longer than the game takes to find that it cannot start, under the sanitizers too.
constexpr auto LONGEST_WAIT = 60s;
constexpr auto POLL = 100ms;

// A game started from a desktop menu has nowhere to print: a start that fails must also say so in a box,
// and end with an error once the player has read it.
TEST(FailureToStart, AScreenTheRendererCannotUseIsExplainedInABox) {
    const VirtualScreen eightBits("640x480x8");
    const TemporaryFolder home;
    const std::filesystem::path errors = home.path / "errors.txt";
    const pid_t game = StartGame(eightBits, home.path, errors);

    bool boxShown = false;
    int status = 0;
    for (const auto giveUp = std::chrono::steady_clock::now() + LONGEST_WAIT;
         !boxShown && std::chrono::steady_clock::now() < giveUp; std::this_thread::sleep_for(POLL)) {
        if (waitpid(game, &status, WNOHANG) == game) break;
        boxShown = eightBits.CloseWindow("Varnock");
    }
    if (boxShown) {
        waitpid(game, &status, 0);
    } else if (waitpid(game, &status, WNOHANG) == 0) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
    }
    const std::string said = platform::ReadFile(errors).value_or("");
    EXPECT_TRUE(boxShown) << "the game ended without a box, saying: " << said;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << "status " << status;
    EXPECT_THAT(said, testing::HasSubstr("cannot open a window"));
}

}  // namespace
}  // namespace varnock
