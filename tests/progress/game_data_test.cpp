/*
 * Plays through the progress rules of the shared GameData record: coins and upgrades, gifts, the
 * rate prompt, visits, skins, challenges and hats. Calls on the record change its data, and the
 * results are read back from its getters, from the achievements and leaderboards of
 * Device::Games(), and from logs and signals. Time moves only when a test calls Calendar::Advance,
 * so waits of hours are checked to the second.
 */
#include "progress/record/game_data.h"

#include <gmock/gmock.h>

#include <climits>

#include "platform/phone/online_games.h"
#include "progress/achievements/google_play_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_device.h"

namespace varnock {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using platform::Device;
using platform::OnlineGames;

class GameDataTest : public DeviceTest {
protected:
    // Ids of the completed achievements in the order of the service. Those with partial progress
    // are left out.
    static std::vector<std::string> Achieved() {
        std::vector<std::string> ids;
        for (const auto& achievement : Device::Games().Achievements()) {
            if (achievement.progress == OnlineGames::COMPLETE) ids.push_back(achievement.id);
        }
        return ids;
    }

    // A reference to the shared instance, so code that reaches GameData::Instance() sees what a
    // test sets here.
    GameData& progress = GameData::Instance();
};

TEST_F(GameDataTest, UpgradesCostMoreAtEachLevelAndEndAtTheFourth) {
    // The four prices add up to 200 + 500 + 900 + 1500 = 3100. The other 199 coins are one short
    // of the cheapest upgrade.
    progress.AddCoins(3100 + 199);
    // A price of -1 means that there is nothing left to buy. Buying is still tried twice at that
    // point and must not take coins.
    for (const int price : {200, 500, 900, 1500, -1, -1}) {
        EXPECT_EQ(progress.GetNextRainbowUpgradePrice(), price);
        progress.BuyRainbowUpgrade();
    }
    EXPECT_EQ(progress.GetCoins(), 199);
    EXPECT_EQ(progress.GetRainbowUpgradeCoeff(), 1.4f);
    // The last event carries level 4, so the two purchases refused after it logged no upgrade.
    EXPECT_THAT(Logged(platform::JournalKind::analytics), EndsWith("event_buy_star_upgrade value=4\n"));
    EXPECT_FALSE(progress.HasUpgradeToUnlock());
    // With 200 coins another upgrade is affordable, though the rainbow one is finished.
    progress.AddCoins(1);
    EXPECT_TRUE(progress.HasUpgradeToUnlock());

    // 200 + INT_MAX would overflow, so the sum must stop at INT_MAX.
    progress.AddCoins(INT_MAX);
    EXPECT_EQ(progress.GetCoins(), INT_MAX);
    // With all four upgrades at level 4, no amount of coins unlocks anything.
    progress.data.upgradeArmor = progress.data.upgradeAim = progress.data.upgradeHealth = 4;
    EXPECT_FALSE(progress.HasUpgradeToUnlock());
    // INT_MAX + INT_MIN is -1, which must end as 0 coins.
    progress.AddCoins(INT_MIN);
    EXPECT_EQ(progress.GetCoins(), 0);
}

TEST_F(GameDataTest, GiftsComeAtGrowingIntervalsAfterTwoGames) {
    EXPECT_EQ(progress.GetGiftTime(), 12s);
    EXPECT_EQ(progress.GetGiftValue(), 200);
    // An hour is far past the 12 seconds, and the remaining time stops at 0 rather than going
    // negative. The gift still waits until two games have ended.
    Calendar::Advance(1h);
    EXPECT_EQ(progress.GetGiftTime(), 0s);
    for (int game = 0; game < 2; ++game) {
        EXPECT_FALSE(progress.NeedShowGift());
        progress.OnEndChallengeGame(false);
    }
    // The intervals grow from 5 to 30 to 360 minutes, and the last one repeats. One second before
    // the end the gift is not yet due, which fixes the border exactly.
    for (const auto wait : {5min, 30min, 360min, 360min}) {
        EXPECT_TRUE(progress.NeedShowGift());
        progress.OnGiveGift();
        EXPECT_THAT(progress.GetGiftValue(), AnyOf(80, 100));
        Calendar::Advance(wait - 1s);
        EXPECT_FALSE(progress.NeedShowGift());
        Calendar::Advance(1s);
    }
    // Showing a gift without giving it also puts it off; after 61 minutes it must be due again.
    progress.OnShowGift();
    EXPECT_FALSE(progress.NeedShowGift());
    Calendar::Advance(61min);
    EXPECT_TRUE(progress.NeedShowGift());
}

TEST_F(GameDataTest, TheRatePromptReturnsUntilItIsAccepted) {
    // Plays endless games until the prompt is due and returns how many it took. The prompt is
    // checked before each game, so 0 would mean that it was due already. The cap of 100 ends the
    // loop once the prompt has been accepted, and 100 then stands for "not seen".
    const auto gamesUntilDue = [&] {
        int games = 0;
        for (; games < 100 && !progress.NeedShowRate(); ++games) progress.OnEndEndlessGame(0, 0);
        return games;
    };
    EXPECT_EQ(gamesUntilDue(), 20);
    progress.OnShowRate();
    EXPECT_EQ(gamesUntilDue(), 15);
    progress.OnRateClick();
    EXPECT_EQ(gamesUntilDue(), 100);
}

TEST_F(GameDataTest, CountsDaysInARow) {
    // Visits in hours before START, oldest first, and the days expected. Gaps of 25 hours down to
    // START make three days; a visit just an hour before adds none; a gap of 50 hours gives 0, and
    // so does -30, a visit dated after START.
    const std::vector<std::pair<std::vector<int>, int>> hoursAgo{
        {{}, 0}, {{75, 50, 25}, 3}, {{50, 25, 1}, 2}, {{60, 10}, 0}, {{25, -30}, 0}};
    for (const auto& [visits, days] : hoursAgo) {
        progress.data.visitDates.clear();
        for (const int hours : visits) progress.data.visitDates.push_back(START - hours * 1h);
        progress.OnVisitGame();
        EXPECT_EQ(progress.CalcPlayDaysInARow(), days) << PrintToString(visits);
    }
}

TEST_F(GameDataTest, OnlyLockedSkinsAreDrawnAndUnlockingThemEarnsAchievements) {
    progress.UnlockNewSkin(progress.GetRandomSkinID());
    EXPECT_THAT(Achieved(), ElementsAre("unlock_1"));
    while (progress.HasLockedSkins()) progress.UnlockNewSkin(progress.GetRandomSkinID());
    // The count leaves out the skin that a new player owns. With none locked, the draw has nothing
    // to return and answers -1.
    EXPECT_EQ(progress.GetUnlockedSkinsCount(), 30);
    EXPECT_EQ(progress.GetRandomSkinID(), -1);
    EXPECT_THAT(Achieved(), SizeIs(5));
}

// The second 10 adds nothing. The search for the next open challenge goes upwards without
// wrapping: after 63 it gives -1, although 0 to 9 are still open.
TEST_F(GameDataTest, AChallengeCountsOnce) {
    for (const int number : {10, 63, 10}) progress.CompleteChallenge(number);
    EXPECT_EQ(progress.GetChallengesCompleted(), 2);
    EXPECT_EQ(progress.GetNextUncompletedChallengeNumber(10), 11);
    EXPECT_EQ(progress.GetNextUncompletedChallengeNumber(63), -1);
}

// A score of 84 passes the goals of two hats, 20 points for hat 8 and 30 for hat 12.
// CheckNewHatUnlocked hands out one hat per call, so the second call finds hat 12 and the third
// finds nothing.
TEST_F(GameDataTest, AGamesScoreEarnsAchievementsAndHatsOneAtATime) {
    std::vector<std::pair<int, std::optional<float>>> screens;
    GameData::hatScreenRequested.Connect(
        [&](int hat, std::optional<float> delay) { screens.emplace_back(hat, delay); });
    EXPECT_FALSE(progress.OnEndEndlessGame(3, 0));
    EXPECT_FALSE(progress.CheckNewHatUnlocked(true, 1.5f));
    EXPECT_TRUE(progress.OnEndEndlessGame(84, 0));
    EXPECT_FALSE(progress.OnEndEndlessGame(4, 0));
    EXPECT_THAT(Achieved(), ElementsAre("score_30", "score_40", "score_50"));
    // The later game with 4 points must not lower the best score.
    EXPECT_EQ(Device::Games().Leaderboards()[0].best, 84);

    EXPECT_TRUE(progress.CheckNewHatUnlocked(true, 1.5f));
    EXPECT_THAT(progress.data.unlockedHats, ElementsAre(0, 8));
    EXPECT_TRUE(progress.CheckNewHatUnlocked(false, 0));
    EXPECT_FALSE(progress.CheckNewHatUnlocked(false, 0));
    // The delay is passed on when the first argument is true, and left empty when it is false. The
    // early call after 3 points requested no screen.
    EXPECT_THAT(screens, ElementsAre(Pair(8, 1.5f), Pair(12, std::nullopt)));
}

// 100 points would earn achievements on the default platform, so an empty list here is due to the
// platform setting.
TEST_F(GameDataTest, OtherPlatformsReportNothing) {
    Device::Config().Set("platform", "LinuxPlayer");
    progress.OnEndEndlessGame(100, 0);
    EXPECT_THAT(Achieved(), IsEmpty());
    EXPECT_EQ(Device::Games().Leaderboards()[0].best, std::nullopt);
}

// The refused round comes first. Its ShowLeaderboard call must open no page and log "没有登录", which
// means "not signed in", so the single page shown belongs to the second round.
TEST_F(GameDataTest, TheServicesListsOpenOnlyAfterSigningIn) {
    const LogCapture log;
    std::vector<OnlineGames::Page> shown;
    OnlineGames::showRequested.Connect(
        [&](OnlineGames::Page page, const std::string&) { shown.push_back(page); });
    for (const bool available : {false, true}) {
        Device::Config().Set("online_games", available ? "true" : "false");
        GooglePlayManager::Authenticating(
            [&](bool success, const std::string&) { EXPECT_EQ(success, available); });
        GooglePlayManager::ShowLeaderboard("");
    }
    EXPECT_THAT(shown, ElementsAre(OnlineGames::Page::Leaderboards));
    EXPECT_THAT(log.infos,
                ElementsAre("Authentication failed", "没有登录", "Authentication success : Player"));
}

}  // namespace
}  // namespace varnock
