#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "engine/core/names.h"
#include "engine/templates/asset.h"
#include "play/levels/levels_data.h"
#include "tools/commands.h"
#include "tools/jobs.h"
#include "tools/levels/campaign.h"

namespace varnock {
namespace {

constexpr GameMode WORLDS[] = {GameMode::FOREST, GameMode::DESERT, GameMode::NIGHT};
/// The last score hat asks for this much in one round, so some round must allow it.
constexpr int TOP_SCORE_HAT = 100;
constexpr const char* BEST_SCORE = "best score ";

/// A job runs in a process of its own, so its best score comes back inside its output.
int BestScoreIn(const std::string& output) {
    const auto at = output.find(BEST_SCORE);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + std::strlen(BEST_SCORE));
}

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
            return {true, fmt::format("{} rounds won; {}{} in round {}", campaign.roundsWon, BEST_SCORE,
                                      campaign.bestScore, campaign.bestScoreRound)};
        } catch (const std::exception& failure) {
            return {false, fmt::format("{} rounds won; {}", campaign.roundsWon, failure.what())};
        }
    });

    int total = 0;
    int passed = 0;
    bool allPassed = true;
    int bestScore = 0;
    for (std::size_t index = 0; index < results.size(); ++index) {
        fmt::print("{}: {}\n", EnumName(WORLDS[index]), results[index].output);
        total += RoundCount(WORLDS[index]);
        passed += std::atoi(results[index].output.c_str());
        allPassed = allPassed && results[index].passed;
        bestScore = std::max(bestScore, BestScoreIn(results[index].output));
    }
    if (allPassed && bestScore < TOP_SCORE_HAT) {
        fmt::print("no round allows a score of {}; the best was {}\n", TOP_SCORE_HAT, bestScore);
        allPassed = false;
    }
    fmt::print("{{\"total\":{},\"passed\":{}}}\n", total, passed);
    return allPassed;
}

}  // namespace varnock
