/*
 * Checks levels, each as a job in a process of its own, and with --solve first searches for new
 * shots and stores them. A level passes if it stays whole when left alone and its shots win with
 * slightly wrong drags, both mirrored and unmirrored. The first fault found ends a level's check
 * and becomes its line in the report.
 */
#include <fmt/format.h>

#include "play/levels/level.h"
#include "tools/commands.h"
#include "tools/jobs.h"
#include "tools/levels/level_files.h"
#include "tools/levels/shot_search.h"

namespace varnock {
namespace {

// Tries for each side, so 10 in all; after --solve it is 15 a side and 30 in all.
constexpr int SEEDS = 5;
constexpr float HAND_SLIP = 2;
constexpr float IDLE_TIME = 20;
constexpr float TIME_TO_WIN = 8;

/// Empty when the level is sound.
std::string FindFault(LevelRange& range, const Template& level, const std::vector<Shot>& shots,
                      std::uint64_t seed, int seeds) {
    if (Level::Of(level).dificulty != std::ssize(shots))
        return "its dificulty is not the number of its shots";

    // All seeds and slips come from this one generator in a fixed order, so the same seed repeats
    // the whole check.
    RandomGenerator random(seed);
    for (const bool mirrored : {false, true}) {
        const char* side = mirrored ? "mirrored" : "unmirrored";
        const std::string mishap = range.WatchIdle({mirrored, random.Next()}, IDLE_TIME);
        if (!mishap.empty()) return fmt::format("left alone, {}: {}", side, mishap);

        for (int number = 0; number < seeds; ++number) {
            const auto outcome = range.Play(LevelRange::Slipping(random, mirrored, shots.size(), HAND_SLIP),
                                            shots, TIME_TO_WIN);
            // Hanging bottles are also on the field, so 3 on the field with 1 hanging reads "1
            // still hanging, 2 lying".
            const std::string fault = outcome.IsWon()
                                          ? range.BrokenPromise(outcome)
                                          : fmt::format("{} still hanging, {} lying", outcome.bottlesHanging,
                                                        outcome.bottlesOnField - outcome.bottlesHanging);
            if (!fault.empty()) return fmt::format("try {}, {}: {}", number + 1, side, fault);
        }
    }
    return "";
}

}  // namespace

bool CheckLevels(Arguments& arguments) {
    const std::uint64_t seed = arguments.Seed();
    const bool solve = arguments.Flag("--solve");
    // Comes after the seed and the flag, because it takes all words that remain.
    const std::vector<Template> levels = LevelsNamed(arguments);

    return ReportJobs(RunJobs(static_cast<int>(levels.size()), [&](int index) -> JobResult {
        const Template& level = levels[index];
        try {
            // Made inside the job, as the parent must not have a Driver when it forks.
            LevelRange range(level);
            std::vector<Shot> shots = StoredShots(level);
            if (solve) {
                // Read first, so that a file that cannot take the shots is refused before the long search.
                const ShotPlanFile file(level);
                shots = SearchShots(range, shots);
                file.Store(shots);
            }
            // What is new gets a harder look, since it must pass on any seed from now on.
            const std::string fault = FindFault(range, level, shots, seed, solve ? 3 * SEEDS : SEEDS);
            return {fault.empty(), level.Path() + (fault.empty() ? "" : ": " + fault)};
        } catch (const std::exception& failure) {
            // Caught here so that the report names the level.
            return {false, level.Path() + ": " + failure.what()};
        }
    }));
}

}  // namespace varnock
