/*
 * Tests saving against a sudden kill. A forked child earns a coin in each frame and reports it
 * through a pipe, until the parent kills it at a moment drawn from the seed. The parent then loads
 * the same folder and compares the lower of the two balances with what the reports say was owed.
 */
#include "tools/soak/kills.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/random.h"
#include "progress/record/game_data.h"
#include "services/profile/user_data.h"
#include "tools/driver.h"

namespace varnock {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Sent through the pipe as raw bytes, which works because both ends are forks of one program and
// read the same steady clock.
struct Earned {
    Clock::time_point when;
    int coins;
};

/// The save file and the preferences each hold a balance.
[[noreturn]] void EarnUntilKilled(const std::filesystem::path& dataFolder, int reports) {
    Driver driver({.dataFolder = dataFolder});
    GameData::Instance().Load();
    for (Earned earned{Clock::now(), 0};; std::this_thread::sleep_for(16ms)) {
        GameData::Instance().AddCoins(1);
        Mavo::UserData::Instance().AddCoins(1, false);
        // Counted after both balances have grown, so a report never runs ahead of them.
        const Clock::time_point previous = std::exchange(earned, {Clock::now(), earned.coins + 1}).when;
        if (write(reports, &earned, sizeof earned) != sizeof earned) _exit(EXIT_FAILURE);
        driver.RunFrame(std::chrono::duration<float>(earned.when - previous).count());
    }
}

}  // namespace

JobResult KillWhileSaving(std::uint64_t seed) {
    const TemporaryFolder data;
    int reports[2];
    const pid_t game = pipe(reports) == 0 ? fork() : -1;
    if (game < 0) throw std::runtime_error("cannot start a process");
    if (game == 0) EarnUntilKilled(data.path, reports[1]);
    // While the parent held this end open, the pipe would never end and the last `hear` would
    // block forever.
    close(reports[1]);

    Earned earned{};
    const auto hear = [&] { return read(reports[0], &earned, sizeof earned) == sizeof earned; };
    if (!hear()) throw std::runtime_error("the game did not start");
    std::this_thread::sleep_for(1100ms +
                                std::chrono::microseconds(RandomGenerator(seed).Range(0, 1'000'000)));
    const Clock::time_point killed = Clock::now();
    kill(game, SIGKILL);
    // The child must be gone before its folder is opened again below.
    waitpid(game, nullptr, 0);

    // Reads what the pipe still holds. With the kill at 10.0 seconds, a report from 8.9 counts and
    // one from 9.0 does not.
    int owed = 0;
    while (hear() && earned.when < killed - 1s) owed = earned.coins;
    close(reports[0]);

    Driver driver({.dataFolder = data.path});
    GameData::Instance().Load();
    const int kept =
        std::min(GameData::Instance().GetCoins(), Mavo::UserData::Instance().SelfData().CoinCount);
    return {kept >= owed, fmt::format("seed {}: {} coins were a second old, {} were kept", seed, owed, kept)};
}

}  // namespace varnock
