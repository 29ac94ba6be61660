/*
 * Plays each challenge as a job of its own and reports them together. A job starts a new game,
 * walks to the challenge grid and makes up to three tries in that same game, stopping at the first
 * one that completes the challenge.
 */
#include "progress/challenges/challenges.h"

#include <fmt/format.h>

#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "tools/challenges/challenger.h"
#include "tools/commands.h"
#include "tools/jobs.h"

namespace varnock {
namespace {

constexpr int TRIES = 3;

/// From a fresh save.
JobResult Attempt(int number, std::uint64_t seed) {
    Driver driver({.seed = seed});
    // A round must be in play first, because OpenGrid begins with the pause button.
    for (const char* button : {"play", "world_FOREST", "round_1"}) driver.TapWhenAble(button);
    driver.WaitForLevel();
    Challenger challenger(driver);
    challenger.OpenGrid();

    std::string story;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        challenger.Start(number);
        challenger.PlayRun();
        // The outcome is read before LeaveRun, while the play state still shows the run's last
        // level.
        const PlayState& play = *PlayState::GetInstance();
        const bool completed = GameData::Instance().IsChallengeCompleted(number);
        story += completed ? fmt::format("completed on level {}", play.curRound + 1)
                           : fmt::format("failed on {}; ", play.CurrentLevel().Path());
        if (play.timeLimit > 0 && completed) story += fmt::format(" with {:.1f} s left", play.timeLimit);
        challenger.LeaveRun();
        if (completed) return {true, story};
    }
    return {false, story + "given up"};
}

}  // namespace

bool CheckChallenges(Arguments& arguments) {
    // Seed 1 gives the jobs the seeds COUNT to 2 * COUNT - 1, and seed 2 goes on from 2 * COUNT,
    // so neighbouring seeds share no game.
    const std::uint64_t seed = arguments.Seed();
    arguments.End();

    return ReportJobs(RunJobs(Challenges::COUNT, [seed](int number) {
        JobResult result;
        try {
            // Each challenge meets the pool in another order.
            result = Attempt(number, seed * Challenges::COUNT + number);
        } catch (const std::exception& failure) {
            // The exception's text becomes the output, so the report still names the challenge
            // that broke off.
            result.output = failure.what();
        }
        result.output = fmt::format("challenge {}: {}", number + 1, result.output);
        return result;
    }));
}

}  // namespace varnock
