/*
 * Checks how stars per round are stored, summed over worlds and turned into rewards. SetRoundStar
 * keeps a round's best and returns the gain, while the totals it updates open further worlds and
 * go to a leaderboard. The tests read the saved keys directly, so renaming one breaks them just as
 * it would lose a player's progress.
 */
#include "play/loc_round_data_manager.h"

#include <gmock/gmock.h>

#include "platform/phone/online_games.h"
#include "services/profile/user_data.h"
#include "tests/support/temporary_device.h"

namespace varnock {
namespace {

using enum GameMode;
using platform::Device;
using RoundStoreTest = DeviceTest;

TEST_F(RoundStoreTest, ARoundKeepsItsBestAndPaysOnlyTheGain) {
    // Each call uses a new manager, so the values have to pass through the store: 5 after 2 pays
    // 3.
    EXPECT_EQ(LocRoundDataManager().SetRoundStar(FOREST, 0, 2), 2);
    EXPECT_EQ(LocRoundDataManager().SetRoundStar(FOREST, 1, 0), 0);  // A skip.
    EXPECT_EQ(LocRoundDataManager().SetRoundStar(FOREST, 0, 5), 3);
    Restart();

    LocRoundDataManager rounds;
    EXPECT_EQ(rounds.SetRoundStar(FOREST, 0, 1), 0);
    EXPECT_EQ(rounds.GetRoundStar(FOREST, 0), 5);
    // Rounds count from 0 but their keys from 1, so this is the skipped round 1. The default of -1
    // tells a saved 0 from nothing saved; the skip still counts as progress.
    EXPECT_EQ(Device::Prefs().GetInt("MODE_FOREST_ROUND_STAR_2", -1), 0);
    EXPECT_EQ(Device::Prefs().GetInt("MODE_FOREST_ROUND_PROJRESS"), 2);
    EXPECT_EQ(Device::Prefs().GetInt("MODE_FOREST_ROUND_STAR_UNLOCK"), 5);
    EXPECT_EQ(Device::Prefs().GetInt("MODE_FOREST_ROUND_STAR_3", -1), -1);
}

TEST_F(RoundStoreTest, TheStarsOfAllWorldsOpenTheNextAndAreReported) {
    LocRoundDataManager rounds;
    // 397 plus the 3 earned in another world make 400, the total at which NIGHT is open.
    rounds.SetAllUnLockStarCount(FOREST, 397);
    EXPECT_FALSE(Mavo::UserData::Instance().isGameOpen(NIGHT));
    rounds.SetRoundStar(DESERT, 0, 3);
    EXPECT_TRUE(Mavo::UserData::Instance().isGameOpen(NIGHT));
    EXPECT_EQ(Device::Prefs().GetInt("WHOLE_GAME_STARS"), 400);
    EXPECT_EQ(Device::Games().Leaderboards()[1].best, 400);
}

TEST_F(RoundStoreTest, EveryFifthRoundHasOneRewardLevel) {
    LocRoundDataManager rounds;
    rounds.SetRewardLevelComplete(FOREST, 10);
    for (int round = 0; round <= 15; ++round)
        EXPECT_EQ(rounds.GetRewardLevelState(FOREST, round), round == 5 || round == 15) << round;
    EXPECT_EQ(Device::Prefs().GetInt("REWARD_LEVEL_STATE_FOREST_10"), 1);
}

}  // namespace
}  // namespace varnock
