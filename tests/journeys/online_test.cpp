#include <gmock/gmock.h>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "platform/ads/ad_kit.h"
#include "tests/support/gif_maker.h"
#include "tests/support/log_capture.h"
#include "tests/support/servers.h"
#include "tools/driver.h"

namespace varnock {
namespace {

/// Like `Driver::WaitUntil`, but it leaves a real server real time to answer.
bool AwaitServer(Driver& driver, const std::function<bool()>& condition) {
    const auto paced = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return condition();
    };
    return driver.WaitUntil(paced, 300);
}

TEST(OnlineJourney, WithoutAServerNothingIsSentOrPromoted) {
    const LogCapture log;
    Driver driver;
    driver.Wait(2);
    EXPECT_FALSE(driver.CanTap("promotion"));
    driver.Tap("leaderboard");
    driver.Wait(1);
    EXPECT_FALSE(driver.CanTap("play"));
    driver.Back();
    EXPECT_TRUE(driver.CanTap("play"));
    EXPECT_FALSE(Scene::Find("_UICoroutine")) << "a request was sent";
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(OnlineJourney, AServerBringsAPromotionARankAndABanner) {
    const RealServer server;
    server.Write("images/hop.gif", MakeGif({{GifFrame::RED}, {GifFrame::BLUE}}));
    server.Write("app_list.json", R"([{"appName": "Hop", "packageName": "org.hop", "gifLink": ")" +
                                      server.Url() + R"(/images/hop.gif"}])");
    server.Write("ad_config.json",
                 R"({"enable": true, "defultInitAdPlatform": "AdMob", "autoAdLoadingMode": "None",
        "bannerConfig": {"enable": true, "flow": [{"key": "b", "platform": "AdMob", "weight": 1}]}})");
    const TemporaryFolder data;
    ASSERT_FALSE(platform::ReplaceFile(data.path / "settings.yaml", "server: " + server.Url()));
    const LogCapture log;
    Driver driver({.dataFolder = data.path});
    const auto shows = [&](std::string text) {
        return [&driver, text] { return std::ranges::count(driver.Texts(), text) > 0; };
    };

    ASSERT_TRUE(AwaitServer(driver, shows("Hop")));
    const Sprite& picture = Scene::FindWithTag("GIF")->GetComponent<SpriteRenderer>()->sprite;
    for (const Pixel color : {Pixel(255, 0, 0, 255), Pixel(0, 0, 255, 255)}) {
        EXPECT_TRUE(driver.WaitUntil([&] { return picture && picture.Pixels().At(0, 0) == color; }, 1));
    }

    driver.Tap("leaderboard");
    ASSERT_TRUE(AwaitServer(driver, shows("Your current ranking: 1")));
    for (const char* button : {"fight", "play", "world_FOREST", "round_1"}) {
        driver.Wait(1);
        EXPECT_FALSE(platform::AdKit::Instance().Banner());
        driver.Tap(button);
    }
    EXPECT_TRUE(AwaitServer(driver, shows("Placeholder banner")));
    EXPECT_FALSE(shows("Hop")());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace varnock
