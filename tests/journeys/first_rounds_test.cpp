/*
 * Plays each of the first ten forest rounds to its end at three frame rates, firing the shots
 * stored with the levels. A round is entered again and again until each of its levels has been
 * solved both mirrored and unmirrored. Which of the two a try brings is read from the play state,
 * and the pairs seen so far decide when the round is done.
 */
#include <set>

#include "play/levels/levels_data.h"
#include "play/loc_round_data_manager.h"
#include "screens/shell/game_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "tests/support/field.h"

namespace varnock {
namespace {

class FirstRounds : public Field, public testing::WithParamInterface<int> {};

TEST_P(FirstRounds, AreWonByTheirStoredShotsMirroredOrNot) {
    Enter({.framesPerSecond = static_cast<float>(GetParam())});
    for (int round = 0; round < 10; ++round) {
        // With the gift level marked as done, the levels that open line up with the indices of
        // `levels`.
        LocRoundDataManager::Instance().SetRewardLevelComplete(GameMode::FOREST, round);
        const std::vector<Template>& levels =
            WholeGameCtrl::Instance().levelsData->ChapterInfo_1.Rounds.at(round).levels;

        // A round of two levels needs four different pairs; a repeated pair adds nothing and only
        // uses up a try.
        std::set<std::pair<std::size_t, bool>> played;
        for (int tries = 0; played.size() < 2 * levels.size(); ++tries) {
            // Ends the test if one of the variants keeps failing to turn up, where the loop would
            // otherwise run on.
            ASSERT_LT(tries, 30);
            GameManager::Instance().GoToGame(round);
            game->Wait(0.2f);
            // Only with a score on the board is a round's first level ever mirrored.
            Play().score = 1;
            for (std::size_t index = 0; index < levels.size(); ++index) {
                game->WaitForLevel();
                played.emplace(index, Play().mirroredLevel);
                ASSERT_TRUE(game->Solve())
                    << levels[index].Path() << (Play().mirroredLevel ? ", mirrored" : "");
            }
            EXPECT_EQ(Play().gameplayState, PlayState::GamePlayState::WAIT_LOSE_OR_WIN);
            EXPECT_EQ(Play().curArrowsCount, 3) << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FirstRounds, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace varnock
