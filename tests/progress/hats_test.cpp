/*
 * Checks the hat rules against a hand-written table of descriptions, progress texts and goals. The
 * shared GameData is filled with counters that all differ, so a progress text reveals which
 * counter it was made from. A separate HatChallenges is then driven by ReportAction to find the
 * exact number at which a rule completes.
 */
#include <gmock/gmock.h>

#include "progress/hats/hat_challenges.h"
#include "progress/record/game_data.h"

namespace varnock {
namespace {

using enum HatChallengeAction;

struct Row {
    HatChallengeAction action;
    // The number that completes the rule. For days in a row the texts show one more, since the
    // first day counts too: 2 reads as "3 days".
    int total;
    const char* description;
    // The text for the record filled in below. The count is not cut at the goal, so 4 skins of 3
    // read "(4 / 3)".
    const char* progress;
};

// Row 0 belongs to hat 1, because hat 0 has no challenge text.
constexpr Row HATS[] = {
    {endGameInEndlessMode, 5, "Play 5 times in endless mode.", "(1 / 5)"},
    {completeChallenge, 1, "Complete 1 challenges.", "(2 / 1)"},
    {completeChallenge, 5, "Complete 5 challenges.", "(2 / 5)"},
    {returnInDays, 1, "Come tomorrow.", ""},
    {resurrect, 10, "Use second chance 10 times.", "(3 / 10)"},
    {unlockSkin, 3, "Unlock 3 skins.", "(4 / 3)"},
    {endGameInChallengeMode, 100, "Play 100 challenges.", "(5 / 100)"},
    {score, 20, "Score 20 points.", ""},
    {returnInDays, 2, "Play Varnock 3 days in a row.", "(1 / 3)"},
    {endGameInChallengeMode, 10, "Play 10 challenges.", "(5 / 10)"},
    {completeChallenge, 20, "Complete 20 challenges.", "(2 / 20)"},
    {score, 30, "Score 30 points.", ""},
    {buyUpgrade, 3, "Buy 3 upgrades.", "(6 / 3)"},
    {endGameInEndlessMode, 70, "Play 70 times in endless mode.", "(1 / 70)"},
    {resurrect, 30, "Use second chance 30 times.", "(3 / 30)"},
    {completeChallenge, 30, "Complete 30 challenges.", "(2 / 30)"},
    {buyUpgrade, 9, "Buy 9 upgrades.", "(6 / 9)"},
    {unlockSkin, 10, "Unlock 10 skins.", "(4 / 10)"},
    {returnInDays, 6, "Play Varnock 7 days in a row.", "(1 / 7)"},
    {score, 100, "Score 100 points.", ""},
    {completeChallenge, 64, "Complete 64 challenges.", "(2 / 64)"},
};

TEST(Hats, EqualTheirTable) {
    GameData& progress = GameData::Instance();
    // Gives 1 endless game, 2 challenges, 3 resurrections, 5 - 1 = 4 skins without the initial
    // one, 5 challenge games and 4 + 2 = 6 upgrades. Members not named here go back to their
    // defaults.
    progress.data = {.upgradeArmor = 4,
                     .upgradeAim = 2,
                     .unlockedSkinsIDs = {0, 1, 2, 3, 4},
                     .challengesCompleted = {0, 1},
                     .endlessGamesPlayed = 1,
                     .challengeGamesPlayed = 5,
                     .resurrectionCount = 3};
    const HatChallenges table;
    // One entry more than the rows, for hat 0. It asserts because the loop indexes up to that
    // size.
    ASSERT_EQ(table.all.size(), std::size(HATS) + 1);

    int hat = 0;
    for (const Row& row : HATS) {
        SCOPED_TRACE(++hat);
        EXPECT_EQ(progress.GetHatChallengeDesctiption(hat), row.description);
        EXPECT_EQ(progress.GetHatChallengeProgress(hat), row.progress);

        HatChallengeBase& rule = *table.all[hat];
        // Other actions report 1000, above any goal in the table, and the rule's own action
        // reports one less than its goal. A rule that listened to a wrong action or completed one
        // too early would fail here.
        for (int number = 0; number <= static_cast<int>(buyUpgrade); ++number) {
            const auto action = static_cast<HatChallengeAction>(number);
            rule.ReportAction(action, action == row.action ? row.total - 1 : 1000);
        }
        EXPECT_FALSE(rule.IsCompleted());
        rule.ReportAction(row.action, row.total);
        EXPECT_TRUE(rule.IsCompleted());
    }
    EXPECT_EQ(progress.GetHatChallengeDesctiption(0), "");
    EXPECT_EQ(progress.GetHatChallengeProgress(22), "coming soon");
}

}  // namespace
}  // namespace varnock
