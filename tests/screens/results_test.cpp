/*
 * Plays the forest's first round through a Driver and checks what follows a win, a loss or a skip:
 * the coins paid, the stars stored, the round that opens and the stack of states. The fixture
 * enters the round while it is being constructed; a test then shoots, or pushes a screen of its
 * own. Game time passes through the Driver's calls, so a test has to wait for a screen before it
 * uses that screen's g_instance. Coins and stars live in singletons, which the static helpers read
 * and set directly.
 */
#include <gmock/gmock.h>

#include "framework/states/zo_state_manager.h"
#include "play/loc_round_data_manager.h"
#include "play/state/play_state.h"
#include "progress/hats/hat_challenges.h"
#include "progress/record/game_data.h"
#include "screens/results/lose_state.h"
#include "screens/results/win_state.h"
#include "screens/shell/game_manager.h"
#include "screens/states.h"
#include "screens/transitions/shade_states.h"
#include "services/profile/user_data.h"
#include "tests/support/log_capture.h"
#include "tools/driver.h"
#include "tools/stored_shots.h"

namespace varnock {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The forest's first round, ready for a shot.
class RoundResults : public testing::Test {
protected:
    RoundResults() {
        GameManager::Instance().GoToGame(0);
        WaitForLevel();
    }
    // An error logged at any time during a test fails it here, even if its own checks passed.
    ~RoundResults() override { EXPECT_THAT(log.errors, ElementsAre()); }

    static int Coins() { return Mavo::UserData::Instance().SelfData().CoinCount; }
    static void SetCoins(int coins) { Mavo::UserData::Instance().SelfData().CoinCount = coins; }
    static int Stars(int round) {
        return LocRoundDataManager::Instance().GetRoundStar(GameMode::FOREST, round);
    }

    // An ASSERT needs a function that returns void, so the constructor calls this helper and could
    // not hold the check itself. A failure returns from the helper only, not from its caller.
    void WaitForLevel() {
        ASSERT_TRUE(game.WaitUntil(
            [] {
                // The instance can exist before it is on top and before its level is open, so all
                // three are asked for, the null check first.
                return PlayState::g_instance && PlayState::g_instance->IsTopState() &&
                       PlayState::g_instance->IsLevelOpen();
            },
            10));
    }

    void WaitFor(const std::string& button) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap(button); }, 20)) << game.State();
    }

    /// Shoots every arrow away from the bottles.
    void Lose() {
        // The 30 shots are only a bound for a round that never ends; the loop stops once the lose
        // screen exists.
        for (int shot = 0; shot < 30 && !LoseState::g_instance; ++shot) {
            game.Drag({0, 0}, {200, -100});
            game.Wait(1.5f);
        }
        ASSERT_TRUE(LoseState::g_instance) << game.State();
        game.Wait(1);
    }

    /// Hammers on a button's place and on the back key while the screen slides away.
    void Mash(const std::string& button) {
        ASSERT_TRUE(game.CanTap(button)) << game.State();
        const std::vector<Driver::Pressable> buttons = game.Buttons();
        // The place is taken once, before the first tap, so the later taps land there whatever
        // lies under it by then.
        const Vec2 at = std::ranges::find(buttons, button, &Driver::Pressable::name)->at;
        game.TapAt(at);
        for (int again = 0; again < 6; ++again) {
            game.TapAt(at);
            game.Back();
        }
    }

    // Declared before game, so it is constructed first and destroyed last and covers the Driver's
    // whole life.
    LogCapture log;
    Driver game;
};

TEST_F(RoundResults, StarsArePaidOnlyBeyondTheBestSoFar) {
    // The rows build on each other: a star beyond the best so far pays 10 coins. After 2 stars the
    // best is 2, so 1 star pays nothing and 3 stars pay (3 - 2) * 10 = 10.
    const struct {
        int stars, paid;
        const char* verdict;
    } rounds[] = {{0, 0, "OK!"}, {2, 20, "Amazing!"}, {1, 0, "Good!"}, {3, 10, "Fantastic!"}};
    for (const auto& round : rounds) {
        const int before = Coins();
        WinState::Show(round.stars, 0, 0);
        game.Wait(1.2f);
        EXPECT_THAT(game.Texts(), Contains(round.verdict));
        // The comparison counts as 1 or 0: a payment is shown exactly once, and a round that pays
        // nothing shows no "X0".
        EXPECT_EQ(std::ranges::count(game.Texts(), fmt::format("X{}", round.paid)), round.paid > 0);
        Mash("restart");
        WaitForLevel();
        EXPECT_EQ(Coins() - before, round.paid);
        EXPECT_EQ(PlayState::g_instance->curRound, 0);
    }
}

TEST_F(RoundResults, AShotInTheWaitAfterTheWinCostsNoStar) {
    ASSERT_TRUE(game.Solve());
    const int left = PlayState::g_instance->curArrowsCount;
    ASSERT_EQ(left, 3);
    game.Wait(0.5f);
    ASSERT_EQ(PlayState::g_instance->gameplayState, PlayState::GamePlayState::WAIT_LOSE_OR_WIN);
    game.Drag({0, 0}, {200, -100});
    ASSERT_EQ(PlayState::g_instance->curArrowsCount, left - 1) << "the wait still lets the player shoot";

    WaitFor("next");
    // The stars come from the 3 arrows left at the win. The extra shot lowers the count to 2,
    // which must turn neither 3 stars into 2 nor X30 into X20.
    EXPECT_EQ(Stars(0), left);
    game.Wait(1.2f);
    EXPECT_THAT(game.Texts(), Contains("Fantastic!"));
    EXPECT_THAT(game.Texts(), Contains("X30"));
}

TEST_F(RoundResults, NextAdvancesOneRoundHoweverOftenItIsTapped) {
    // Five stars get the same verdict as three.
    WinState::Show(5, 0, 0);
    game.Wait(1.2f);
    EXPECT_THAT(game.Texts(), Contains("Fantastic!"));
    Mash("next");
    WaitForLevel();
    EXPECT_THAT(game.States(), ElementsAre("PlayState"));
    // The further taps at the button's place must not lead on to round 2.
    EXPECT_EQ(PlayState::g_instance->curRound, 1);
}

TEST_F(RoundResults, AScreenThatOpensDuringTheSlideIsNotPoppedInstead) {
    Lose();
    game.Back();
    // Back has started the slide that ends the lose screen. A state pushed meanwhile must stay on
    // top, with the lose screen still under it; once it is popped, the lose screen has to go
    // without another press, or WaitForLevel fails.
    ZoStateManager::g_instance->PushState<ZoGameState>();
    game.Wait(1);
    EXPECT_THAT(game.States(), ElementsAre("PlayState", "LoseState", "ZoGameState"));
    ZoStateManager::g_instance->PopState();
    WaitForLevel();
}

TEST_F(RoundResults, ASkipCostsItsPriceOnceAndOpensTheNextRound) {
    Lose();
    // One coin short of the price of 1000, so the tap must change neither the coins nor the locked
    // round.
    SetCoins(999);
    game.Tap("skip");
    game.Tap("skip_coins");
    EXPECT_EQ(Coins(), 999);
    EXPECT_EQ(Stars(1), LocRoundDataManager::LOCKED);

    game.Tap("skip");
    game.Back();
    game.Wait(0.5f);
    EXPECT_THAT(game.States(), ElementsAre("PlayState", "LoseState")) << "the back key closes only the popup";

    SetCoins(2000);
    game.Tap("skip");
    game.Wait(0.5f);
    EXPECT_THAT(game.Texts(), Contains("×2000"));
    // 2000 coins would pay for two skips, so the 1000 left prove that the repeated taps were
    // charged once.
    Mash("skip_coins");
    EXPECT_EQ(Coins(), 1000);
    EXPECT_THAT(game.States(), ElementsAre("PlayState", "WinState"));
    EXPECT_EQ(Stars(1), 0);
}

TEST_F(RoundResults, AVideoSkipsFromTheFieldAlsoAfterALostRound) {
    Lose();
    // The restart puts the lose screen away, so this skip is pressed on the field.
    game.Tap("restart");
    WaitForLevel();
    game.Tap("skip");
    game.Tap("skip_video");
    game.Wait(10);
    game.Back();
    WaitFor("next");
    EXPECT_THAT(game.States(), ElementsAre("PlayState", "WinState"));
    EXPECT_EQ(Stars(1), 0);
}

TEST_F(RoundResults, OnceTheRoundIsWonItCannotBeSkipped) {
    SetCoins(2000);
    game.Shoot(StoredShots(PlayState::g_instance->CurrentLevel()));
    // The places are collected while the buttons are still on offer, because after the win they
    // can no longer be tapped by name.
    std::vector<Driver::Pressable> offered = game.Buttons();
    // The popup opens while the last arrow is on its way, and stays until the round is won.
    game.Tap("skip");
    WaitFor("skip_coins");
    std::ranges::copy(game.Buttons(), std::back_inserter(offered));
    ASSERT_TRUE(game.WaitUntil([] { return PlayState::g_instance->IsRoundWon(); }, 5)) << game.State();

    EXPECT_FALSE(game.CanTap("skip_coins"));
    EXPECT_FALSE(game.CanTap("skip"));
    // Where the buttons were, as a player who was about to tap them would.
    for (const char* button : {"skip_coins", "skip"}) {
        const auto place = std::ranges::find(offered, button, &Driver::Pressable::name);
        if (place != offered.end()) game.TapAt(place->at);
    }
    WaitFor("next");
    game.Wait(1.2f);
    EXPECT_EQ(Stars(0), 3);
    // 2000 and the 30 for three stars: the win was paid and no skip was charged.
    EXPECT_EQ(Coins(), 2030);
    EXPECT_THAT(game.Texts(), Contains("Fantastic!"));

    game.Tap("next");
    WaitForLevel();
    EXPECT_TRUE(game.CanTap("skip")) << "the next round offers it again";
}

TEST_F(RoundResults, WhileAHatIsOnItsWayTheLoseScreenTakesNoPress) {
    const auto hatsUnlocked = [] {
        int count = 0;
        for (int hat = 1; hat < HatChallenges::COUNT; ++hat) count += GameData::Instance().IsHatUnlocked(hat);
        return count;
    };
    const int hatsBefore = hatsUnlocked();
    // Which loss earns a hat is left open, so the round is lost up to ten times until the count
    // goes up.
    for (int loss = 0; loss < 10 && hatsUnlocked() == hatsBefore; ++loss) {
        if (loss > 0) {
            game.Tap("restart");
            WaitForLevel();
        }
        while (!LoseState::g_instance) {
            game.Drag({0, 0}, {200, -100});
            // Unlike Lose(), this wait ends as soon as the lose screen exists, so the presses
            // below come early enough to precede the hat's screen.
            game.WaitUntil([] { return bool(LoseState::g_instance); }, 1.5f);
        }
        game.Wait(0.3f);
    }
    ASSERT_GT(hatsUnlocked(), hatsBefore) << "no loss earned a hat";

    const Ref<LoseState> lose = LoseState::g_instance;
    // Tapped by its place, so that the press arrives there even while the button takes none.
    game.TapAt(lose->btnRestart->Bounds().Centre());
    game.Back();
    EXPECT_THAT(game.States(), ElementsAre("PlayState", "LoseState"));
    ASSERT_TRUE(game.WaitUntil([&] { return game.States().back() == "HatUnlockedState"; }, 2))
        << game.State();
    game.Wait(1);
    game.Back();
    WaitFor("restart");
    game.Tap("restart");
    WaitForLevel();
}

TEST_F(RoundResults, ACoveringTransitionChangesTheStackOnceItIsWhite) {
    // This Ref turns false when the old state is destroyed. After 0.6 s the old round still exists
    // under the cover, though its pause button is out of reach; by 0.8 s a new PlayState is alone
    // on the stack.
    const Ref<PlayState> old = PlayState::g_instance;
    ZoStateManager::g_instance->PushState<ShadeInNoShadeOutState>()->SetNextState(States::PLAY_STATE);
    game.Wait(0.6f);
    EXPECT_TRUE(old);
    EXPECT_FALSE(game.CanTap("pause"));
    game.Wait(0.2f);
    EXPECT_FALSE(old);
    EXPECT_THAT(game.States(), ElementsAre("PlayState"));
}

}  // namespace
}  // namespace varnock
