/*
 * Plays the daily sign-in through its buttons and moves the calendar forward to reach later days.
 * Each sign pays a random sum, so coins are compared before and after instead of with a fixed
 * amount. Videos can double a payment or add a second sign on the same day, and gifts open after a
 * set number of signs.
 */
#include "engine/core/calendar.h"
#include "platform/ads/ad_kit.h"
#include "services/ads/ad_displayer.h"
#include "tests/support/menu.h"

namespace varnock {
namespace {

class DailySignIn : public Menu {
protected:
    DailySignIn() {
        Launch();
        game->Wait(3);
    }

    /// Signs with a double tap and checks the one payment.
    void Sign() {
        const int before = Coins();
        DoubleTap("sign_today");
        // Two payments would add up to at least 200, so the upper bound of 199 also catches a
        // double tap that pays twice.
        EXPECT_THAT(Coins() - before, testing::AllOf(testing::Ge(100), testing::Le(199)));
        EXPECT_TRUE(Shows(fmt::format("×{}", Coins() - before)));
    }

    void ComeBackTomorrow() {
        // The window is closed before the date moves and opened afterwards, so it is built for the
        // new day.
        Go({"sign_close"});
        Calendar::Advance(std::chrono::days(1));
        Go({"sign_in"});
    }

    static std::size_t ItemsOwned() {
        return Profile().SelfData().GotBows.size() + Profile().SelfData().GotSkins.size();
    }
};

TEST_F(DailySignIn, FromWednesdayToMondayPaysEachDayAndMilestoneOnceAndStartsANewWeek) {
    EXPECT_TRUE(HasRedDot("sign_in"));
    Go({"sign_in"});
    for (int signs = 1; signs <= 5; ++signs) {
        // Checked before this pass signs, so signs - 1 are done: the gift opens on the fourth
        // pass, after three signs.
        EXPECT_EQ(game->CanTap("gift_3"), signs > 3);
        if (signs > 1) ComeBackTomorrow();
        Sign();
        Go({"sign_ok"});
        EXPECT_FALSE(game->CanTap("sign_today"));
        EXPECT_TRUE(Shows(fmt::format("Days signed in: {}", signs)));
    }
    EXPECT_FALSE(HasRedDot("sign_in"));
    EXPECT_FALSE(game->CanTap("gift_7"));

    DoubleTap("gift_3");
    Go({"got_close"});
    EXPECT_EQ(ItemsOwned(), 3u);
    const int before = Coins();
    DoubleTap("gift_5");
    Go({"got_close"});
    // Twice the smallest gift is 500, beyond the largest of 450, so a second payment cannot pass
    // unnoticed.
    EXPECT_THAT(Coins() - before, testing::AnyOf(250, 300, 350, 400, 450));
    EXPECT_FALSE(game->CanTap("gift_3") || game->CanTap("gift_5"));

    // Five signs from Wednesday reach Sunday, so this step enters Monday: the count returns to 0
    // and the marks of the old week are gone.
    ComeBackTomorrow();
    EXPECT_TRUE(Shows("Days signed in: 0"));
    EXPECT_FALSE(Draws("ui/day_missed") || Draws("ui/day_signed"));
    Sign();
}

TEST_F(DailySignIn, VideosDoubleTheCoinsAndAddASignOnceEach) {
    Go({"sign_in"});
    Sign();
    const int once = Coins();
    Watch("sign_double");
    EXPECT_EQ(Coins(), 2 * once);
    EXPECT_FALSE(game->CanTap("sign_double"));
    Go({"sign_ok"});

    // Gives the next video time to load after the first has been used up.
    game->Wait(platform::AdKit::AUTO_LOAD_SECONDS + 3);
    Watch("sign_extra");
    Go({"sign_ok"});
    EXPECT_THAT(Coins() - 2 * once, testing::AllOf(testing::Ge(100), testing::Le(199)));
    EXPECT_TRUE(Shows("Days signed in: 2"));
    EXPECT_FALSE(game->CanTap("sign_extra"));
}

TEST_F(DailySignIn, AVideoThatDoesNotStartLeavesTheOfferOpen) {
    Go({"sign_in"});
    Sign();
    const int once = Coins();
    Mavo::AdDisplayer::rewardAdEnable = false;
    // No video starts and nothing is paid, but the button has to survive, as the same offer is
    // taken up again once videos are enabled.
    Watch("sign_double");
    EXPECT_EQ(Coins(), once);
    Mavo::AdDisplayer::rewardAdEnable = true;
    Watch("sign_double");
    EXPECT_EQ(Coins(), 2 * once);
}

}  // namespace
}  // namespace varnock
