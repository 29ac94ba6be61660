#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "play/bonuses/reward_balloon.h"
#include "play/state/play_state.h"
#include "screens/shell/game_manager.h"
#include "services/profile/user_data.h"
#include "tests/support/log_capture.h"
#include "tools/driver.h"
#include "tools/levels/ballistics.h"

namespace varnock {
namespace {

using testing::Contains;
using testing::Not;

/// The first with a gift level before it.
constexpr int SIXTH_ROUND = 5;

/// Shoots at the highest balloon of the gift level, the only one that holds coins now, and waits until they
/// have landed on the counter. Gives what they are worth.
int PopOneBalloon(Driver& driver, std::optional<int> coins = {}) {
    const PlayState& play = *PlayState::GetInstance();
    driver.Wait(2);
    const auto balloons = play.layerHangmans->GetComponentsInChildren<RewardBalloonCtrl>();
    const auto target =
        std::ranges::max(balloons, {}, [](auto balloon) { return balloon->Object().Position().y; });
    const int held = coins.value_or(target->coinCount);
    // The arrow may pop others on its way.
    for (const auto& balloon : balloons) balloon->coinCount = balloon == target ? held : 0;
    driver.Shoot(
        {{.drag = StraightDragAt(target->Object().Position() - play.cameraOffset + Vec3(-10, 60, 0))}});
    EXPECT_TRUE(driver.WaitUntil([&] { return play.RewardLevelCoinGet == held * held; }, 10));
    return held * held;
}

class RewardLevel : public testing::Test {
protected:
    RewardLevel() {
        GameManager::Instance().GoToGame(SIXTH_ROUND);
        driver.WaitForLevel();
    }
    ~RewardLevel() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static PlayState& Play() { return *PlayState::GetInstance(); }
    static int Coins() { return Mavo::UserData::Instance().SelfData().CoinCount; }

    LogCapture log;
    Driver driver;
};

// However the gift level is left, its coins were paid as they landed, and what comes next is its round.
class LeavingTheGift : public RewardLevel, public testing::WithParamInterface<const char*> {};

TEST_P(LeavingTheGift, PaysOnceAndLeadsOnToItsRound) {
    const int before = Coins();
    const int gift = PopOneBalloon(driver);
    EXPECT_EQ(Coins(), before + gift) << "the coins on the counter are the player's already";

    const std::string way = GetParam();
    if (way != "restart in play") {
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("next"); }, 40));
        driver.Wait(1);
        EXPECT_THAT(driver.Texts(), Contains(fmt::format("X{}", gift)));
    }
    driver.Tap(way == "next" ? "next" : "restart");
    driver.WaitForLevel();
    EXPECT_THAT(driver.Texts(), Contains("Level 6"));
    EXPECT_THAT(driver.Texts(), Not(Contains("Level Reward")));
    EXPECT_EQ(Coins(), before + gift);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheGift, testing::Values("next", "restart", "restart in play"),
                         [](const auto& way) {
                             std::string name = way.param;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(RewardLevel, BalloonsThatGoWithTheirLevelWinNothing) {
    Play().ScrollToEmptyLevel({});
    driver.Wait(30);
    EXPECT_TRUE(Play().IsTopState());

    driver.Tap("restart");
    driver.Wait(8);
    EXPECT_TRUE(Play().IsLevelOpen());
    driver.Tap("home");
    driver.Wait(1);
    EXPECT_EQ(RewardBalloonCtrl::amountBalloonCount, 0);
}

TEST_F(RewardLevel, BalloonsThatFlyOffTheGiftLevelBehindTheShopWinNothing) {
    // As the shop does before its gift. That copy of the level is not played, and its balloons get away.
    Play().ScrollToGiftLevel();
    ASSERT_TRUE(driver.WaitUntil([] { return RewardBalloonCtrl::amountBalloonCount == 0; }, 30));
    driver.Wait(3);
    EXPECT_TRUE(Play().IsTopState());
    EXPECT_NE(Play().gameplayState, PlayState::GamePlayState::WAIT_LOSE_OR_WIN);
}

TEST(GiftLevel, WhatItPaidOutlastsAKillASecondAfterTheCoinsLanded) {
    const TemporaryFolder data;
    ASSERT_EXIT(
        {
            Driver driver({.dataFolder = data.path});
            GameManager::Instance().GoToGame(SIXTH_ROUND);
            driver.WaitForLevel();
            PopOneBalloon(driver, 2);
            // A second of play, and then the kill, with no chance to save on the way out.
            driver.Wait(1);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");

    Driver driver({.dataFolder = data.path});
    EXPECT_EQ(Mavo::UserData::Instance().SelfData().CoinCount, 4);
    GameManager::Instance().GoToGame(SIXTH_ROUND);
    driver.WaitForLevel();
    EXPECT_THAT(driver.Texts(), Contains("Level 6"));
}

}  // namespace
}  // namespace varnock
