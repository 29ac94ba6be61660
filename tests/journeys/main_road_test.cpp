/*
 * Plays one evening in a child process and then opens the same data folder in the parent, which
 * has to find the stars, coins and open rounds that the evening left. The evening wins a round,
 * loses and then wins a second, and buys its way past a third. The folder is the only thing the
 * two runs share, so whatever the second one sees has been through storage.
 */
#include "engine/scene/scene.h"
#include "play/loc_round_data_manager.h"
#include "progress/record/game_data.h"
#include "services/profile/user_data.h"
#include "tests/support/field.h"

namespace varnock {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MainRoad : public Field {
protected:
    // Before the folder goes: closing writes to it.
    ~MainRoad() override { game.reset(); }

    static int Coins() { return Mavo::UserData::Instance().SelfData().CoinCount; }

    static std::vector<int> StarsOfFirstRounds() {
        std::vector<int> stars;
        for (int round = 0; round < 5; ++round)
            stars.push_back(LocRoundDataManager::Instance().GetRoundStar(GameMode::FOREST, round));
        return stars;
    }

    void AwaitResult(const std::string& screen) {
        ASSERT_TRUE(WaitForScreen(screen));
        game->Wait(2.5f);
    }

    void Miss() { Fire({-100, 200}); }

    void Lose() {
        game->WaitForLevel();
        while (Play().curArrowsCount > 0) Miss();
        AwaitResult("LoseState");
    }

    void PlayFirstEvening(const std::filesystem::path& data) {
        Enter({.dataFolder = data});
        ASSERT_TRUE(game->Solve());
        AwaitResult("WinState");
        EXPECT_THAT(game->Texts(), Contains("X30"));
        game->Tap("next");

        // Round two is lost first and then won with one arrow wasted, which gives two stars and 20
        // coins on top of the 30 from round one.
        Lose();
        game->Tap("restart");
        game->WaitForLevel();
        EXPECT_THAT(game->Texts(), Contains("Level 2"));
        Miss();
        ASSERT_TRUE(game->Solve());
        AwaitResult("WinState");
        EXPECT_EQ(Coins(), 50);
        game->Tap("next");

        Lose();
        // The skip uses up exactly these 1000 coins, so the next day starts with 50 again.
        Mavo::UserData::Instance().AddCoins(1000, false);
        game->Tap("skip");
        game->Wait(1);
        game->Tap("skip_coins");
        AwaitResult("WinState");
        game->Tap("menu");
        game->Wait(1);
        EXPECT_EQ(Scene::Name(), "MainScene");
        // Closing the game here writes its data, as `std::_Exit` runs no destructors. It also lets
        // the check below cover errors logged during the closing.
        game.reset();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    const TemporaryFolder data;
};

TEST_F(MainRoad, AnEveningsWinsLossesAndSkipAreThereTheNextDay) {
    // The game's managers last as long as their process, so the first run needs one of its own.
    ASSERT_EXIT(
        {
            PlayFirstEvening(data.path);
            std::_Exit(HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");

    game.emplace(Driver::Options{.dataFolder = data.path});
    // Three stars for the clean win and two for the win after a miss. The skipped third round has
    // none but opened the fourth, while the fifth is still locked.
    EXPECT_THAT(StarsOfFirstRounds(), ElementsAre(3, 2, 0, 0, LocRoundDataManager::LOCKED));
    EXPECT_EQ(Coins(), 50);
    TapIntoRound(4);
    EXPECT_THAT(game->Texts(), Contains("Level 4"));
    EXPECT_EQ(GameData::Instance().GetBestScore(), 1);
    EXPECT_TRUE(game->Solve());
}

}  // namespace
}  // namespace varnock
