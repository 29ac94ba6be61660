#include <gmock/gmock.h>

#include "platform/device.h"
#include "progress/red_point_manager.h"
#include "progress/sign_in/daily7_sign_manager.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using platform::Device;

class SignInTest : public Stage {
protected:
    /// Starts at noon on a Wednesday.
    SignInTest() {
        Calendar::SetVirtual(std::chrono::local_days(2020y / 6 / 3) + 12h, 3h);
        Template("Prefabs/WholeGameCtrl").Instantiate();
    }
};

constexpr char KEY[] = "Varnock_Daily Sign Data";
const std::string SIGNED_ON_WEDNESDAY =
    R"({"DayOfWeekState":{"Sunday":0,"Monday":2,"Tuesday":2,"Wednesday":1,"Thursday":0,"Friday":0,"Saturday":0},)"
    R"("LasetReFreshTime":"2020-06-03T12:00:00+03:00","TotalSignReward":[],"HadAddSignDays":[3],"TotalSignDays":2})";

TEST_F(SignInTest, ADayIsSignedOnceAndOnceMoreByVideo) {
    RedPointManager::Instance().SetRedPointState(RedPointType::DailyCheckin, true);
    for (int run = 0; run < 2; ++run) {
        Daily7SignManager week;
        week.SignToDay();
        week.SignAddDay();
        EXPECT_EQ(Device::Prefs().GetString(KEY), SIGNED_ON_WEDNESDAY);
    }
    EXPECT_FALSE(RedPointManager::Instance().GetRedPointState(RedPointType::DailyCheckin));
}

TEST_F(SignInTest, MilestonesWaitUntilClaimedAndVideosStopAtSeven) {
    Daily7SignManager week;
    for (const auto step : {0h, 48h, 24h, 24h}) {  // Wednesday, Friday, Saturday, Sunday.
        Calendar::Advance(step);
        week.SignToDay();
        week.SignAddDay();
    }
    EXPECT_EQ(week.Data().TotalSignDays, 7);
    EXPECT_EQ(week.Data().StateOf(std::chrono::Thursday), Daily7SignData::DayState::Missed);
    week.GetTotalSignReward(5);
    EXPECT_THAT(Daily7SignManager().Data().TotalSignReward, ElementsAre(3, 7));
}

TEST_F(SignInTest, MondayStartsANewWeekHoweverLateTheRecordWasMade) {
    Calendar::Advance(4 * 24h + 11h);  // Sunday, 23:00.
    Daily7SignManager week;
    week.SignToDay();
    Calendar::Advance(59min);
    EXPECT_FALSE(week.isTodayNeedToSign());
    Calendar::Advance(1min);
    EXPECT_TRUE(week.isTodayNeedToSign());
    EXPECT_EQ(week.Data().TotalSignDays, 0);
}

TEST_F(SignInTest, ADamagedRecordStartsAfresh) {
    for (const auto& [good, bad] : {std::pair<std::string, std::string>{"Wednesday", "Someday"},
                                    {"[]", "[9]"},
                                    {"[3]", "[7]"},
                                    {"2020-06", "June"},
                                    {"{", ""}}) {
        std::string text = SIGNED_ON_WEDNESDAY;
        Device::Prefs().SetString(KEY, text.replace(text.find(good), good.size(), bad));
        EXPECT_TRUE(Daily7SignManager().isTodayNeedToSign()) << text;
    }
    EXPECT_THAT(std::exchange(log.errors, {}), SizeIs(5));
}

}  // namespace
}  // namespace varnock
