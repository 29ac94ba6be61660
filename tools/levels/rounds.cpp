#include <fmt/format.h>

#include "engine/core/names.h"
#include "engine/templates/asset.h"
#include "play/levels/levels_data.h"
#include "tools/commands.h"
#include "tools/jobs.h"
#include "tools/levels/campaign.h"

namespace varnock {
namespace {

constexpr GameMode WORLDS[] = {GameMode::FOREST, GameMode::DESERT, GameMode::NIGHT};

int RoundCount(GameMode world) {
    return Asset<LevelsData>("config/levels_data")->GetChapterInfo(world).RoundCount();
}

}  // namespace

bool CheckRounds(Arguments& arguments) {
    const std::uint64_t seed = arguments.Seed();
    arguments.End();

    // Each output begins with the number of rounds won.
    const auto results = RunJobs(std::size(WORLDS), [&](int index) -> JobResult {
        Driver driver({.seed = seed});
        Campaign campaign(driver);
        try {
            campaign.Open(WORLDS[index]);
            campaign.PlayThrough(WORLDS[index], RoundCount(WORLDS[index]));
            return {true, fmt::format("{} rounds won", campaign.roundsWon)};
        } catch (const std::exception& failure) {
            return {false, fmt::format("{} rounds won; {}", campaign.roundsWon, failure.what())};
        }
    });

    int total = 0;
    int passed = 0;
    bool allPassed = true;
    for (std::size_t index = 0; index < results.size(); ++index) {
        fmt::print("{}: {}\n", EnumName(WORLDS[index]), results[index].output);
        total += RoundCount(WORLDS[index]);
        passed += std::atoi(results[index].output.c_str());
        allPassed = allPassed && results[index].passed;
    }
    fmt::print("{{\"total\":{},\"passed\":{}}}\n", total, passed);
    return allPassed;
}

}  // namespace varnock
