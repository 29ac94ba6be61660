/*
 * Runs the small services against a temporary device and reads their effects back from its
 * journals and the captured log. A service call adds a line to the analytics or links journal, and
 * the test compares the end of that journal with the text it expects. Store links and app lookups
 * are tried again with the platform set to another value, while the weighted pick needs no device.
 */
#include <gmock/gmock.h>

#include <climits>

#include "screens/shell/whole_game_ctrl.h"
#include "services/analytics/common_gather_data.h"
#include "services/analytics/statistics_manager.h"
#include "services/analytics/tesk_analytics.h"
#include "services/app_info.h"
#include "services/utilities.h"
#include "services/vibration_controller.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_device.h"

namespace varnock::Mavo {
namespace {

using namespace testing;
using platform::Device;
using platform::JournalKind;
using ServicesTest = DeviceTest;

// The singleton is read before any device exists, then again once one is alive: the share link
// gains the package name, while the link to more games still ends in a bare "id=".
TEST(AppInfo, HoldsPlaceholdersUntilItIsConfigured) {
    EXPECT_EQ(AppInfo::Instance().BUNDLE_ID, "[YOUR_BUNDLE_ID]");
    EXPECT_THAT(AppInfo::Instance().PLAYSTORE_SHARE_LINK, EndsWith("id="));
    const TemporaryDevice device;
    EXPECT_THAT(AppInfo::Instance().PLAYSTORE_SHARE_LINK, EndsWith("id=org.varnock.game"));
    EXPECT_THAT(AppInfo::Instance().PLAYSTORE_MORE_GAME_LINK, EndsWith("id="));
}

TEST_F(ServicesTest, EventsCarryTheirPayloads) {
    const LogCapture log;
    WholeGameCtrl::totalLoginDay = 2;
    // A reference to the growing journal, so one variable shows the newest line after each report.
    const std::string& sent = Logged(JournalKind::analytics);
    StatisticsManager::Instance().Report("event_end_game", -5);
    EXPECT_THAT(sent, EndsWith("event-log event_end_game value=-5\n"));
    TeskAnanlyticsController::OnLevelFail("FOREST3");
    EXPECT_THAT(sent, EndsWith("level_failed label=FOREST3\n"));
    // The caller's "9" under the key "day" gives way to totalLoginDay, which is 2 here.
    CommonGatherData::SetEvent("one", "day", "9");
    EXPECT_THAT(sent, EndsWith("one day=2\n"));
    CommonGatherData::SetEvent("two", {"a", "b"}, {"1", "2"});
    // Two keys against one value: an error is logged and nothing is sent, so the journal still
    // ends with "two".
    CommonGatherData::SetEvent("uneven", {"a", "b"}, {"1"});
    EXPECT_THAT(sent, EndsWith("two a=1 b=2 day=2\n"));
    EXPECT_THAT(log.errors, ElementsAre("uneven Gather Data param is error"));
}

TEST_F(ServicesTest, StoreLinksAndInstalledAppsDependOnThePlatform) {
    const LogCapture log;
    Write("settings.yaml", "installed_apps: [a.b]");
    Restart();
    EXPECT_TRUE(Utilities::IsInstallApp("a.b", ""));
    Utilities::ContactUs();
    EXPECT_THAT(Logged(JournalKind::links), EndsWith("?subject=Varnock%20%5Bv1.0%5D%20Support&body=\n"));
    Utilities::RateApp();
    // A copy this time, so that it can show below that the journal has not grown.
    const std::string opened = Logged(JournalKind::links);
    EXPECT_THAT(opened, EndsWith("open " + AppInfo::Instance().PLAYSTORE_LINK + "\n"));

    Device::Config().Set("platform", "LinuxPlayer");
    Utilities::RateApp();
    EXPECT_EQ(Logged(JournalKind::links), opened);
    EXPECT_TRUE(Utilities::IsInstallApp("a.b", ""));
    EXPECT_FALSE(Utilities::IsInstallApp("c.d", ""));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Find Install App error ")));
}

TEST(Utilities, WeightedPicksFollowTheWeights) {
    // The weights add up to more than an int holds. Their ratio is 1 to 3, so about 1000 of 4000
    // picks fall on index 0, and the bounds of 800 and 1200 lie some seven standard deviations
    // away.
    const std::vector<Flow> flows{{.weight = INT_MAX / 3}, {}, {.weight = INT_MAX}, {}};
    std::array<int, 4> picks{};
    for (int i = 0; i < 4000; ++i) ++picks.at(Utilities::GetIdxByWeigthForList(flows));
    EXPECT_THAT(picks, ElementsAre(AllOf(Gt(800), Lt(1200)), 0, _, 0));
    // With no weight to go by, the pick is index 0.
    EXPECT_EQ(Utilities::GetIdxByWeigthForList(std::vector<Flow>(2)), 0);
    EXPECT_EQ(Utilities::GetIdxByWeigthForList(std::vector{0, 5, 0}), 1);
}

}  // namespace
}  // namespace varnock::Mavo
