#include <gmock/gmock.h>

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

class RewardLevel : public testing::Test {
protected:
    static constexpr int SIXTH_ROUND = 5;

    RewardLevel() {
        GameManager::Instance().GoToGame(SIXTH_ROUND);
        driver.WaitForLevel();
    }
    ~RewardLevel() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static PlayState& Play() { return *PlayState::GetInstance(); }

    LogCapture log;
    Driver driver;
};

TEST_F(RewardLevel, PaysTheSquareOfAPoppedBalloonAndLeadsOnToItsRound) {
    driver.Wait(2);
    const auto balloons = Play().layerHangmans->GetComponentsInChildren<RewardBalloonCtrl>();
    const auto target =
        std::ranges::max(balloons, {}, [](auto balloon) { return balloon->Object().Position().y; });
    const int coins = target->coinCount;
    // The arrow may pop others on its way.
    for (const auto& balloon : balloons) balloon->coinCount = balloon == target ? coins : 0;
    const int before = Mavo::UserData::Instance().SelfData().CoinCount;
    driver.Shoot(
        {{.drag = StraightDragAt(target->Object().Position() - Play().cameraOffset + Vec3(-10, 60, 0))}});

    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("next"); }, 40));
    EXPECT_EQ(Mavo::UserData::Instance().SelfData().CoinCount, before + coins * coins);
    driver.Wait(1);
    driver.Tap("next");
    driver.WaitForLevel();
    EXPECT_THAT(driver.Texts(), Contains("Level 6"));
}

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

}  // namespace
}  // namespace varnock
