#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "play/loc_round_data_manager.h"
#include "progress/record/game_data.h"
#include "services/profile/user_data.h"
#include "tools/commands.h"
#include "tools/jobs.h"
#include "tools/soak/kills.h"
#include "tools/soak/monkey.h"

namespace varnock {
namespace {

/// Long, because a leak of one object per round left needs a couple of hours to stand out.
constexpr float MINUTES_PER_RUN = 120;
constexpr float SECONDS_BETWEEN_CHECKS = 150;
/// Pools, lists and popups are made on first use and kept, so the count does rise for a while: by about 30
/// at most in five hours of play.
constexpr std::ptrdiff_t MOST_EXTRA_OBJECTS = 60;
constexpr int RICH_COINS = 20000;
constexpr int RICH_ROUNDS = 140;

void MakeRich() {
    GameData::Instance().Load();
    GameData::Instance().AddCoins(RICH_COINS);
    Mavo::UserData::Instance().AddCoins(RICH_COINS, false);
    for (const GameMode world : {GameMode::FOREST, GameMode::DESERT, GameMode::NIGHT}) {
        for (int round = 0; round < RICH_ROUNDS; ++round)
            LocRoundDataManager::Instance().SetRoundStar(world, round, 3);
    }
}

void CheckBalances() {
    const auto& profile = Mavo::UserData::Instance().SelfData();
    if (std::min({GameData::Instance().GetCoins(), profile.CoinCount, profile.TicketCount}) < 0) {
        throw std::runtime_error("a balance is negative");
    }
}

/// The monkey never says yes to quitting.
void CheckStillRunning() {
    if (Engine::IsQuitting()) throw std::runtime_error("the game quit without being asked to");
}

/// On a fresh title screen, where only what outlives scenes can differ from last time.
std::ptrdiff_t CountObjects(Driver& driver) {
    Scene::Load(Scene::Name());
    driver.RunFrame();
    return std::ssize(Scene::Top().Subtree());
}

JobResult SoakOnce(std::uint64_t seed, bool rich, float minutes) {
    Driver driver({.seed = seed});
    Monkey monkey(driver, seed);
    if (rich) MakeRich();
    const std::ptrdiff_t firstCount = CountObjects(driver);
    std::ptrdiff_t mostExtra = 0;
    const auto describe = [&] {
        return fmt::format("seed {}, {} save, {:.1f} minutes, at most {} more objects", seed,
                           rich ? "rich" : "fresh", Time::Now() / 60, mostExtra);
    };

    try {
        while (Time::Now() < minutes * 60) {
            for (const double until = Time::Now() + SECONDS_BETWEEN_CHECKS; Time::Now() < until;) {
                monkey.DoSomething();
                CheckBalances();
                CheckStillRunning();
            }
            const bool home = monkey.FindWayHome();
            CheckStillRunning();
            if (!home) throw std::runtime_error("no input leads out of this");
            mostExtra = std::max(mostExtra, CountObjects(driver) - firstCount);
            if (mostExtra > MOST_EXTRA_OBJECTS) throw std::runtime_error("the objects keep growing");
        }
    } catch (const std::exception& failure) {
        return {false, fmt::format("{}: {}: {}", describe(), failure.what(), driver.State())};
    }
    return {true, describe()};
}

}  // namespace

bool Soak(Arguments& arguments) {
    const std::uint64_t seed = arguments.Seed();
    const float minutes = arguments.NumberOption("--minutes", MINUTES_PER_RUN);
    const int kills = static_cast<int>(arguments.NumberOption("--kills", 0));
    arguments.End();
    if (kills > 0)
        return ReportJobs(RunJobs(kills, [&](int index) { return KillWhileSaving(seed + index); }));

    // Each run has the next seed, so `--seed N` alone repeats a failed one.
    const int runs = std::max(1, static_cast<int>(std::ceil(minutes / MINUTES_PER_RUN)));
    return ReportJobs(RunJobs(
        runs, [&](int index) { return SoakOnce(seed + index, (seed + index) % 2 == 0, minutes / runs); }));
}

}  // namespace varnock
