/*
 * Plays whole challenge runs in the game, from the grid through levels to success, failure, an
 * offer to continue or an early exit. EnterRunOn narrows the pool to one level, so points, arrows
 * and time can be worked out in advance. Player() drives the run, while Play() and Progress()
 * expose the current level and the lasting record. Tests about saving close the game and read its
 * files back from a folder that outlives it.
 */
#include "engine/scene/scene.h"
#include "framework/constants.h"
#include "framework/states/zo_state_manager.h"
#include "platform/device.h"
#include "platform/storage/files.h"
#include "platform/storage/journal.h"
#include "play/loc_round_data_manager.h"
#include "progress/challenges/balance.h"
#include "progress/challenges/challenges.h"
#include "screens/challenges/continue_states.h"
#include "screens/shell/game_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "screens/states.h"
#include "tests/support/challenge_field.h"

namespace varnock {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Numbers count from 0 while titles count from 1, so number 3 is shown as "Challenge 4".
constexpr int SIX_STARS = 0;
constexpr int TWO_DOUBLE_SAVES = 2;
constexpr int FIVE_POINTS_SEVEN_ARROWS = 3;
constexpr int FOUR_LEVELS = 6;
constexpr int FIVE_LEVELS_ALL_STARS = 9;
constexpr int FIVE_POINTS_THIRTEEN_SECONDS = 11;
constexpr int SIX_LEVELS = 16;

/// One bottle and three stars.
constexpr char SIMPLE_LEVEL[] = "levels/special/pool/morning_star";

class ChallengeRun : public ChallengeField {
protected:
    // The pool is replaced after Enter and before Start, so each level of the run is the given one
    // until a test calls Balance::Init again.
    void EnterRunOn(int number, const std::string& level) {
        Enter({.dataFolder = data.path});
        Balance::Init({{level}});
        Player().OpenGrid();
        Player().Start(number);
    }

    void WasteArrows() {
        while (Play().curArrowsCount > 0) Fire({200, 100});
    }

    // Also expects that no challenge has been completed, so it suits only tests that have not
    // recorded a completion.
    void ExpectFailureLeadsBackTo(const std::string& title) {
        ASSERT_TRUE(WaitForText("Challenge failed!"));
        ExpectPopup(title);
        EXPECT_EQ(Progress().GetChallengesCompleted(), 0);
    }

    void ExpectPopup(const std::string& title) {
        ASSERT_TRUE(WaitForScreen("ChallengeDescriptionState"));
        // The whole stack is compared from bottom to top: the popup must come back with the menu
        // and the grid beneath it, not directly over the game.
        EXPECT_THAT(game->States(), ElementsAre("PlayState", "MainMenuState", "SelectChallengeState",
                                                "ChallengeDescriptionState"));
        EXPECT_TRUE(Shows(title));
    }

    static std::string Events() {
        return platform::Device::JournalOf(platform::JournalKind::analytics).Text();
    }

    /// What the game has written, read as a new start of the game would.
    GameInfo Saved() const {
        return GameInfo::Deserialize(platform::ReadFile(data.path / GameData::FILE_NAME).value_or(""));
    }

    // Members of this class are destroyed before those of its bases, so without this the folder
    // would go while the game is still running in it.
    void TearDown() override { game.reset(); }

    TemporaryFolder data;
};

TEST_F(ChallengeRun, ALevelOnTheGroundIsNotBuiltOnTopOfAFirstOneInTheSky) {
    EnterRunOn(FOUR_LEVELS, "levels/special/pool/cloud_hop");
    EXPECT_EQ(Vec2(Play().objectsCamera->Object().Position()), Vec2(0, 1620));
    // Swapped while the first level is still being played, so only the next one comes from the new
    // pool. The camera then has to come down from 1620 to 0.
    Balance::Init({{SIMPLE_LEVEL}});
    ASSERT_TRUE(game->Solve());
    game->WaitForLevel();
    EXPECT_EQ(Play().CurrentLevel().Path(), SIMPLE_LEVEL);
    EXPECT_EQ(Vec2(Play().objectsCamera->Object().Position()), Vec2(0, 0));
}

TEST_F(ChallengeRun, FailsByTimeWhichStandsStillBetweenLevels) {
    EnterRunOn(FIVE_POINTS_THIRTEEN_SECONDS, SIMPLE_LEVEL);
    EXPECT_TRUE(Shows("0:13"));
    ASSERT_TRUE(game->Solve());
    const float left = Play().timeLimit;
    game->WaitForLevel();
    EXPECT_NEAR(Play().timeLimit, left, 0.05f);

    // Waits until about 0.1 s is left: the run must not have failed yet, although the clock
    // already reads 0:00.
    EXPECT_FALSE(WaitForText("Challenge failed!", left - 0.1f));
    EXPECT_TRUE(Shows("0:00"));
    ExpectFailureLeadsBackTo("Challenge 12");
    EXPECT_THAT(sounds, Contains("sound/challenge_failed"));
    EXPECT_EQ(Progress().GetChallengesPlayed(), 1);
}

TEST_F(ChallengeRun, FailsByArrows) {
    EnterRun(FIVE_POINTS_SEVEN_ARROWS);
    EXPECT_EQ(Play().displayArrowParent->Children().size(), 7);
    WasteArrows();
    ExpectFailureLeadsBackTo("Challenge 4");
}

TEST_F(ChallengeRun, FailsByArrowsAlsoUnderARuleThatDoesNotMindThem) {
    EnterRun(SIX_STARS);
    // This rule sets no limit of its own, so one is imposed to show that running out of arrows
    // ends the run regardless.
    Play().LimitArrows(1);
    WasteArrows();
    ExpectFailureLeadsBackTo("Challenge 1");
}

TEST_F(ChallengeRun, FailsByAMissedStarWithoutAnOfferToContinue) {
    // Adds a star away from the path of the simple level's stored shots, so firing them clears the
    // level but misses that star. The doubled braces are how fmt writes a literal brace.
    UseLevels(
        {fmt::format("{{use: {}, children: [{{use: kit/star, position: [-600, 300]}}]}}", SIMPLE_LEVEL)});
    EnterRunOn(FIVE_LEVELS_ALL_STARS, "levels/trial_0");
    // Coins are at hand, so a lack of them cannot be the reason that no offer appears.
    Progress().AddCoins(500);
    game->Shoot(StoredShots(Template(SIMPLE_LEVEL)));
    ExpectFailureLeadsBackTo("Challenge 10");
    EXPECT_THAT(Events(), Not(HasSubstr(Constants::EVENT_CANCEL_RESURRECT)));
}

TEST_F(ChallengeRun, APauseBetweenLevelsCostsNoStar) {
    EnterRunOn(FIVE_LEVELS_ALL_STARS, SIMPLE_LEVEL);
    ASSERT_TRUE(game->Solve());
    // Pauses after the level is solved but before the next one is ready. If the change of level
    // under a pause counted as a missed star, the run could not be completed below.
    game->Back();
    game->Wait(4);
    EXPECT_TRUE(Shows("Challenge 10"));
    game->Back();
    game->WaitForLevel();
    Player().PlayRun();
    EXPECT_TRUE(Progress().IsChallengeCompleted(FIVE_LEVELS_ALL_STARS));
    EXPECT_EQ(Play().curRound, 5);
}

TEST_F(ChallengeRun, OnlyThePauseOfTheBackKeyNamesTheChallenge) {
    EnterRunOn(FIVE_LEVELS_ALL_STARS, SIMPLE_LEVEL);
    // Losing focus pauses the game as the back key does, but with a general heading; the second
    // half of the test pauses by key for comparison.
    ZoStateManager::g_instance->OnLostFocus();
    ASSERT_TRUE(WaitForScreen("PauseState"));
    game->Wait(1);
    EXPECT_TRUE(Shows("Take a breath"));
    EXPECT_FALSE(Shows("Challenge 10"));
    game->Back();
    game->Wait(1);
    game->Back();
    ASSERT_TRUE(WaitForScreen("PauseState"));
    EXPECT_TRUE(Shows("Challenge 10"));
}

TEST_F(ChallengeRun, OneArrowThroughThreeRopesIsOneDoubleSave) {
    EnterRunOn(TWO_DOUBLE_SAVES, "levels/special/pool/washing_line");
    Player().PlayRun();
    EXPECT_TRUE(Progress().IsChallengeCompleted(TWO_DOUBLE_SAVES));
    // The rule asks for two double saves. Had three ropes counted as two, the run would have ended
    // in round 0; ending in round 1 shows that each level gave one.
    EXPECT_EQ(Play().curRound, 1);
}

TEST_F(ChallengeRun, PaysForTheFirstCompletionOnlyAndOffersTheNextOpenChallenge) {
    EnterRunOn(FOUR_LEVELS, "levels/special/pool/early_birds");
    // With number 7 done as well, the next open challenge after 6 is 8, whose title is "Challenge
    // 9".
    Progress().CompleteChallenge(FOUR_LEVELS + 1);
    // Its screen would come in place of the popup.
    Progress().UnlockNewCharacter(2);

    for (const bool isFirst : {true, false}) {
        Player().PlayRun();
        EXPECT_TRUE(WaitForText("Challenge completed!", 1));
        // Only the first pass pays. On the second the text must stay away and the coins must still
        // be 20.
        EXPECT_EQ(WaitForText("+20", 0.5f), isFirst);
        EXPECT_EQ(Progress().GetCoins(), 20);
        game->Tap("restart");
        ExpectPopup("Challenge 9");
        Player().Start(FOUR_LEVELS);
    }
}

TEST_F(ChallengeRun, EveryWayOutRestoresTheWorldAndLeavesItsRoundsAlone) {
    Enter();
    WholeGameCtrl::curGameMode = GameMode::NIGHT;
    GameManager::Instance().GoToGame(4);
    // Run after each of the three exits: leaving a finished run, opening the grid in mid-run and
    // tapping home. Zero stars shows that levels won in the challenge were not credited to the
    // world's own rounds.
    const auto expectAsBefore = [] {
        EXPECT_EQ(WholeGameCtrl::curGameMode, GameMode::NIGHT);
        EXPECT_EQ(WholeGameCtrl::curRound, 4);
        EXPECT_EQ(LocRoundDataManager::Instance().GetWholeGameModeGotStars(), 0);
    };

    Player().OpenGrid();
    Player().Start(SIX_LEVELS);
    EXPECT_EQ(WholeGameCtrl::curGameMode, GameMode::CHALLENGE);
    EXPECT_FALSE(game->CanTap("skip"));
    Player().PlayRun();
    EXPECT_TRUE(Progress().IsChallengeCompleted(SIX_LEVELS));
    Player().LeaveRun();
    expectAsBefore();
    EXPECT_EQ(Play().curRound, 4);

    Player().Start(SIX_LEVELS);
    ASSERT_TRUE(game->Solve());
    Player().OpenGrid();
    expectAsBefore();

    Player().Start(SIX_LEVELS);
    game->Tap("home");
    game->Wait(1);
    EXPECT_EQ(Scene::Name(), GameManager::MainSceneName);
    expectAsBefore();
}

TEST_F(ChallengeRun, ARestartRefillsTheArrowsAndKeepsNoPoints) {
    EnterRunOn(FIVE_POINTS_SEVEN_ARROWS, "levels/special/pool/early_birds");
    ASSERT_TRUE(game->Solve());
    game->WaitForLevel();
    WasteArrows();
    ASSERT_TRUE(WaitForText("Challenge failed!"));
    game->Tap("restart");
    game->WaitForLevel();
    EXPECT_EQ(Play().curArrowsCount, 7);
    EXPECT_TRUE(Shows("Level 1"));

    Player().PlayRun();
    EXPECT_TRUE(Progress().IsChallengeCompleted(FIVE_POINTS_SEVEN_ARROWS));
    // A level here brings three points for one arrow and five points are needed, so two levels use
    // 2 of 7 arrows. Had the points from before the restart been kept, one level would have been
    // enough and 6 arrows would remain.
    EXPECT_EQ(Play().curArrowsCount, 5);
}

TEST_F(ChallengeRun, ContinuesWithFreshArrowsAtARisingPriceForAsLongAsThePlayerCanPay) {
    EnterRunOn(FIVE_POINTS_SEVEN_ARROWS, "levels/special/pool/early_birds");
    // Pays for the first two offers and leaves 88, which is too little for a third. The run must
    // then fail without an offer, so no cancellation is logged either.
    Progress().AddCoins(29 + 59 + 88);
    for (const char* price : {"29", "59"}) {
        WasteArrows();
        ASSERT_TRUE(WaitForScreen("ContinueForStarsState"));
        EXPECT_TRUE(WaitForText(price, 1));
        game->TapWhenAble("pay");
        game->WaitForLevel();
        EXPECT_EQ(Play().curArrowsCount, 7);
    }
    EXPECT_EQ(Progress().GetCoins(), 88);
    EXPECT_EQ(Progress().GetResurrectionsCount(), 2);
    EXPECT_THAT(Events(), HasSubstr(Constants::EVENT_RESURRECT));

    WasteArrows();
    ExpectFailureLeadsBackTo("Challenge 4");
    EXPECT_THAT(Events(), Not(HasSubstr(Constants::EVENT_CANCEL_RESURRECT)));
}

TEST_F(ChallengeRun, ContinuesWithFreshTimeFromALevelThatWasClearedTooLate) {
    EnterRunOn(FIVE_POINTS_THIRTEEN_SECONDS, "levels/special/pool/early_birds");
    Progress().AddCoins(29);
    // Leaves 2 s, so the level is cleared but the time runs out before the run can go on. The paid
    // continue therefore leads to level 2 instead of repeating level 1.
    game->Wait(Play().timeLimit - 2);
    game->Solve();
    game->TapWhenAble("pay");
    game->WaitForLevel();
    EXPECT_EQ(Progress().GetCoins(), 0);
    EXPECT_TRUE(Shows("Level 2"));
    EXPECT_NEAR(Play().timeLimit, 13, 0.1f);

    // The first level's three points still count.
    Player().PlayRun();
    EXPECT_TRUE(Progress().IsChallengeCompleted(FIVE_POINTS_THIRTEEN_SECONDS));
    // Three points from each of two levels reach the five needed, so the run ends in round 1. Had
    // the first three been lost, a third level would have been necessary.
    EXPECT_EQ(Play().curRound, 1);
}

TEST_F(ChallengeRun, APaidContinueIsSavedWithItsCountBeforeTheOfferHasClosed) {
    EnterRunOn(FIVE_POINTS_SEVEN_ARROWS, "levels/special/pool/early_birds");
    Progress().AddCoins(29);
    WasteArrows();
    ASSERT_TRUE(WaitForScreen("ContinueForStarsState"));
    game->TapWhenAble("pay");
    // Closed while the offer still slides away.
    game->Wait(0.5f);
    // Ends the game before its files are read, so the checks see only what had been written by
    // then.
    game.reset();

    const GameInfo saved = Saved();
    EXPECT_EQ(saved.coins, 0);
    EXPECT_EQ(saved.resurrectionCount, 1);
    EXPECT_THAT(platform::ReadFile(data.path / "logs/analytics.log").value_or(""),
                HasSubstr(Constants::EVENT_RESURRECT));
}

TEST_F(ChallengeRun, HatsThatARunWonAreOwedAfterTheGameClosedBeforeItsResult) {
    // In a process of its own, as the hat rules last as long as that does. The last open challenge can never
    // again be completed for the first time.
    const auto winTheLastAndClose = [this] {
        EnterRunOn(FOUR_LEVELS, "levels/special/pool/early_birds");
        GameInfo& record = Progress().data;
        // Every challenge except the one being played is marked as done, which makes this win the
        // last first completion. The values below are set to meet the rules of several hats at
        // once.
        for (int number = 0; number < Challenges::COUNT; ++number) {
            if (number != FOUR_LEVELS) record.challengesCompleted.push_back(number);
        }
        record.unlockedHats = {0, 2, 3};
        record.resurrectionCount = 10;
        record.unlockedSkinsIDs = {0, 1, 2, 3};
        record.endlessGamesPlayed = 5;
        record.challengeGamesPlayed = 10;
        record.highScore = 30;
        record.upgradeArmor = record.upgradeAim = record.upgradeHealth = 1;
        Player().PlayRun();
        EXPECT_TRUE(WaitForText("Challenge completed!", 1));
        game.reset();
        EXPECT_THAT(Saved().challengesCompleted, testing::SizeIs(Challenges::COUNT));
        EXPECT_THAT(log.errors, testing::IsEmpty());
        // Leaves the child process at once without running destructors, so its copy of data cannot
        // clean up the folder that the parent opens next. The exit code is how failed expectations
        // in the child reach ASSERT_EXIT.
        std::_Exit(HasFailure() ? 1 : 0);
    };
    ASSERT_EXIT(winTheLastAndClose(), testing::ExitedWithCode(0), "");

    Enter({.dataFolder = data.path});
    // Each call that returns true has unlocked a hat, so the loop runs until nothing is owed. Ten
    // hats are expected after the three already there; a repeated one would show up in the list.
    while (Progress().CheckNewHatUnlocked(false, 0)) {
    }
    // Each owed hat once, after those that were there.
    EXPECT_THAT(Progress().data.unlockedHats, ElementsAre(0, 2, 3, 1, 5, 6, 8, 10, 11, 12, 13, 16, 21));
}

TEST_F(ChallengeRun, AnOfferThatRunsOutEndsTheRunAndNoneIsMadeWhileTheSettingIsOff) {
    EnterRunOn(FIVE_POINTS_SEVEN_ARROWS, SIMPLE_LEVEL);
    Progress().AddCoins(100);
    WasteArrows();
    ASSERT_TRUE(WaitForScreen("ContinueForStarsState"));
    // Late in the countdown the offer can still be paid. It then expires untouched, which has to
    // count as a refusal: the coins stay at 100 and the cancellation is logged.
    game->Wait(6.5f);
    EXPECT_TRUE(game->CanTap("pay"));
    ExpectPopup("Challenge 4");
    EXPECT_EQ(Progress().GetCoins(), 100);
    EXPECT_THAT(Events(), HasSubstr(Constants::EVENT_CANCEL_RESURRECT));

    Constants::IS_CONTINUE_FOR_STARS = false;
    Player().Start(FIVE_POINTS_SEVEN_ARROWS);
    // The same 100 coins would cover an offer, so its absence comes from the setting alone.
    WasteArrows();
    ASSERT_TRUE(WaitForText("Challenge failed!"));
    game->Wait(2.6f);
    EXPECT_THAT(game->States(), Not(Contains("ContinueForStarsState")));
}

TEST_F(ChallengeRun, WithoutAPaidContinueBothOffersShowTheVideoAndGiveUpOnce) {
    Enter();
    Progress().AddCoins(100);
    for (const char* path : {States::CONTINUE_FOR_ADS_STATE, States::CONTINUE_FOR_STARS_STATE}) {
        std::vector<std::string> calls;
        ZoStateManager::g_instance->PushState(path).As<ContinueOfferState>()->SetCallBack(
            [&] { calls.emplace_back("continue"); }, [&] { calls.emplace_back("give up"); });
        // Waits until the countdown is nearly over, so that it ends while the closing begun below
        // is under way. Both paths lead to giving up, yet the callback must run just once.
        game->Wait(6.6f);
        EXPECT_FALSE(game->CanTap("pay"));
        game->Tap("video");
        // So late that the countdown ends while the screen closes.
        game->Back();
        game->Wait(3);
        EXPECT_THAT(calls, ElementsAre("give up")) << path;
        EXPECT_THAT(game->States(), ElementsAre("PlayState"));
    }
}

}  // namespace
}  // namespace varnock
