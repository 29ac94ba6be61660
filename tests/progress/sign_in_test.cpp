/*
 * Tests the weekly sign-in under a virtual local clock with a chosen offset from UTC. A
 * Daily7SignManager reads its record as JSON from Device::Prefs(), changes it on signing or
 * claiming, and stores it again. Tests therefore create a second manager to see what was kept, or
 * write a record under KEY before creating one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <string_view>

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
        // The second argument is the offset, which appears as +03:00 in the stored time.
        Calendar::SetVirtual(std::chrono::local_days(2020y / 6 / 3) + 12h, 3h);
        Template("Prefabs/WholeGameCtrl").Instantiate();
    }
};

constexpr char KEY[] = "Varnock_Daily Sign Data";
// Day states are 0 open, 1 signed and 2 missed, so a first start on Wednesday leaves Monday and
// Tuesday missed. The 3 stands for Wednesday, counted from Sunday as 0. The total of 2 is the
// signing plus the extra one. Names and order must match the stored text exactly.
const std::string SIGNED_ON_WEDNESDAY =
    R"({"DayOfWeekState":{"Sunday":0,"Monday":2,"Tuesday":2,"Wednesday":1,"Thursday":0,"Friday":0,"Saturday":0},)"
    R"("LasetReFreshTime":"2020-06-03T12:00:00+03:00","TotalSignReward":[],"HadAddSignDays":[3],"TotalSignDays":2})";

TEST_F(SignInTest, ADayIsSignedOnceAndOnceMoreByVideo) {
    // Lit first, so that finding it off at the end shows that signing cleared it.
    RedPointManager::Instance().SetRedPointState(RedPointType::DailyCheckin, true);
    // The second run loads the stored record and repeats both calls, which must leave it
    // unchanged.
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
    // Signing plus video gives 2, 4 and 6 after three days. Sunday's signing makes 7, and its
    // video may not make 8.
    for (const auto step : {0h, 48h, 24h, 24h}) {  // Wednesday, Friday, Saturday, Sunday.
        Calendar::Advance(step);
        week.SignToDay();
        week.SignAddDay();
    }
    EXPECT_EQ(week.Data().TotalSignDays, 7);
    EXPECT_EQ(week.Data().StateOf(std::chrono::Thursday), Daily7SignData::DayState::Missed);
    // Claims the milestone of 5. Those of 3 and 7 stay listed, also for a manager that loads the
    // record anew.
    week.GetTotalSignReward(5);
    EXPECT_THAT(Daily7SignManager().Data().TotalSignReward, ElementsAre(3, 7));
}

TEST_F(SignInTest, MondayStartsANewWeekHoweverLateTheRecordWasMade) {
    Calendar::Advance(4 * 24h + 11h);  // Sunday, 23:00.
    Daily7SignManager week;
    week.SignToDay();
    // 23:59, still Sunday. The next minute starts Monday, and the same manager must notice without
    // being created again.
    Calendar::Advance(59min);
    EXPECT_FALSE(week.isTodayNeedToSign());
    Calendar::Advance(1min);
    EXPECT_TRUE(week.isTodayNeedToSign());
    EXPECT_EQ(week.Data().TotalSignDays, 0);
}

/// A stored record whose days are given Monday first: S signed, M missed, O open.
std::string RecordOf(std::string_view days, std::string_view made, int signs) {
    constexpr std::array<const char*, 7> NAMES{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};
    std::string states;
    for (std::size_t day = 0; day < NAMES.size(); ++day) {
        // The position in "OSM" is the stored state code: O is 0, S is 1, M is 2.
        const auto state = std::string_view("OSM").find(days[day]);
        states += fmt::format(R"({}"{}":{})", day == 0 ? "" : ",", NAMES[day], state);
    }
    // Doubled braces are fmt's way to write a single one.
    return fmt::format(R"({{"DayOfWeekState":{{{}}},"LasetReFreshTime":"{}","TotalSignReward":[],)"
                       R"("HadAddSignDays":[],"TotalSignDays":{}}})",
                       states, made, signs);
}

/// The days, Monday first, and the count of signs.
std::string SummaryOf(const Daily7SignData& record) {
    std::string days;
    // A weekday wraps from Saturday to Sunday, so the loop ends by length and not by comparing
    // days.
    for (Weekday day = std::chrono::Monday; days.size() < 7; ++day)
        days += "OSM"[static_cast<int>(record.StateOf(day))];
    return fmt::format("{} {}", days, record.TotalSignDays);
}

TEST_F(SignInTest, ARecordKeepsTheWeekOfTheDateWrittenInItWhateverTheOffsetNow) {
    using std::chrono::local_days;
    // The week comes from the date as written, not converted to today's offset. Monday 00:30 at
    // +02:00 would be Sunday 23:30 at +01:00, and a conversion would put that record in the week
    // before. In the last row both times are the same instant, yet the record says Sunday and the
    // clock says Monday, so a new week begins.
    const struct {
        const char* place;
        const char* made;
        const char* before;
        int signs;
        DateTime now;
        std::chrono::hours offset;
        const char* after;
    } cases[] = {
        {"Berlin, summer time ended on Sunday", "2027-10-25T00:30:00+02:00", "SSMMMSO", 3,
         local_days(2027y / 10 / 31) + 10h, 1h, "SSMMMSO 3"},
        {"Berlin, Sunday signed before the clocks went back", "2027-10-25T00:30:00+02:00", "SSMMMSS", 4,
         local_days(2027y / 10 / 31) + 12h, 1h, "SSMMMSS 4"},
        {"New York, summer time ended on Sunday", "2027-11-01T00:30:00-04:00", "SOOOOOO", 1,
         local_days(2027y / 11 / 7) + 10h, -5h, "SMMMMMO 1"},
        {"Berlin, summer time began on Sunday", "2027-03-21T23:30:00+01:00", "MMMMMMS", 1,
         local_days(2027y / 3 / 28) + 12h, 2h, "MMMMMMO 0"},
        {"east over the date line", "2027-01-03T12:00:00-10:00", "MMMMMMS", 1,
         local_days(2027y / 1 / 4) + 12h, 14h, "OOOOOOO 0"},
    };
    for (const auto& test : cases) {
        Calendar::SetVirtual(test.now, test.offset);
        Device::Prefs().SetString(KEY, RecordOf(test.before, test.made, test.signs));
        Daily7SignManager week;
        week.CheckWeekDataRefresh();
        EXPECT_EQ(SummaryOf(week.Data()), test.after) << test.place;
    }
}

TEST_F(SignInTest, ADamagedRecordStartsAfresh) {
    // In turn: an unknown day name, a milestone out of range, a weekday number above 6, an
    // unreadable date and broken JSON.
    for (const auto& [good, bad] : {std::pair<std::string, std::string>{"Wednesday", "Someday"},
                                    {"[]", "[9]"},
                                    {"[3]", "[7]"},
                                    {"2020-06", "June"},
                                    {"{", ""}}) {
        std::string text = SIGNED_ON_WEDNESDAY;
        // replace changes text itself, so the failure message shows the damaged record.
        Device::Prefs().SetString(KEY, text.replace(text.find(good), good.size(), bad));
        EXPECT_TRUE(Daily7SignManager().isTodayNeedToSign()) << text;
    }
    // One error per damaged record. The exchange also leaves the log empty.
    EXPECT_THAT(std::exchange(log.errors, {}), SizeIs(5));
}

}  // namespace
}  // namespace varnock
