/*
 * Runs the game against local servers to check the promotion in the menu, the leaderboard and the
 * banner ad, and once without any server. The server's address reaches the game through a settings
 * file, so that file and the served lists have to exist before the driver is made. Waiting is done
 * in game frames slowed down to real time, because the answers come from outside the game. The
 * picture test runs the game twice over one data folder to tell fetched pictures from stored ones.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <iostream>
#include <set>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "platform/ads/ad_kit.h"
#include "services/promotion/own_ad_show.h"
#include "tests/support/gif_maker.h"
#include "tests/support/log_capture.h"
#include "tests/support/servers.h"
#include "tools/driver.h"

namespace varnock {
namespace {

/// Like `Driver::WaitUntil`, but it leaves a real server real time to answer.
bool AwaitServer(Driver& driver, const std::function<bool()>& condition) {
    // The nap sits inside the condition, so each check costs at least 2 ms of real time. The limit
    // of 300 alone is counted in game seconds, which may pass much faster than a server replies.
    const auto paced = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return condition();
    };
    return driver.WaitUntil(paced, 300);
}

/// The promoted app in the menu's slot and the colour of its picture; empty while there is no picture.
std::string ShownApp() {
    const Ref<GameObject> image = Scene::FindWithTag("GIF");
    const Ref<Mavo::OtherGifTarget> slot = Scene::FindComponent<Mavo::OtherGifTarget>();
    if (!image || !slot || !image->GetComponent<SpriteRenderer>()->sprite) return "";
    const Pixel pixel = image->GetComponent<SpriteRenderer>()->sprite.Pixels().At(0, 0);
    // Tells apart pure colours only: some red wins over green, and anything with neither counts as
    // blue. The corner pixel is enough as the test pictures are plain.
    return slot->txtGameName->text + (pixel.r ? ":red" : pixel.g ? ":green" : ":blue");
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
    // `ReplaceFile` gives a value that is true on failure, so false means that the file was
    // written.
    ASSERT_FALSE(platform::ReplaceFile(data.path / "settings.yaml", "server: " + server.Url()));
    const LogCapture log;
    Driver driver({.dataFolder = data.path});
    // The returned condition outlives this call, so it keeps its own copy of the text and refers
    // only to the driver, which lives to the end of the test.
    const auto shows = [&](std::string text) {
        return [&driver, text] { return std::ranges::count(driver.Texts(), text) > 0; };
    };

    ASSERT_TRUE(AwaitServer(driver, shows("Hop")));
    // A reference to the renderer's own sprite and not a copy, so the loop sees each new frame of
    // the animation as it is set.
    const Sprite& picture = Scene::FindWithTag("GIF")->GetComponent<SpriteRenderer>()->sprite;
    for (const Pixel color : {Pixel(255, 0, 0, 255), Pixel(0, 0, 255, 255)}) {
        EXPECT_TRUE(driver.WaitUntil([&] { return picture && picture.Pixels().At(0, 0) == color; }, 1));
    }

    driver.Tap("leaderboard");
    ASSERT_TRUE(AwaitServer(driver, shows("Your current ranking: 1")));
    for (const char* button : {"fight", "play", "world_FOREST", "round_1"}) {
        driver.Wait(1);
        // Checked before each tap, up to the one that starts the round: the menu screens on the
        // way must not bring up the banner.
        EXPECT_FALSE(platform::AdKit::Instance().Banner());
        driver.Tap(button);
    }
    EXPECT_TRUE(AwaitServer(driver, shows("Placeholder banner")));
    EXPECT_FALSE(shows("Hop")());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(OnlineJourney, EachPromotedAppShowsItsOwnPictureAndItIsFetchedOnce) {
    struct Promoted {
        std::string app;
        std::string path;
        GifFrame::Color color;
    };
    // Two pictures of the same name in different folders, and one whose name is near the length that the
    // name of a stored file may have.
    const std::vector<Promoted> promoted{{"Ash", "ash/promo.gif", GifFrame::RED},
                                         {"Birch", "birch/promo.gif", GifFrame::GREEN},
                                         {"Cedar", "cedar/" + std::string(199, 'c'), GifFrame::BLUE}};
    // The list comes from one server and the pictures from the other, which counts the requests
    // for each path.
    const RealServer server;
    RogueServer pictures;
    std::string list;
    for (const auto& [app, path, color] : promoted) {
        pictures.Write(path, MakeGif({{color}}));
        list += fmt::format(R"({}{{"appName": "{}", "packageName": "org.{}", "gifLink": "{}"}})",
                            list.empty() ? "" : ",", app, app, pictures.Url("/file/" + path));
    }
    server.Write("app_list.json", "[" + list + "]");
    const TemporaryFolder data;
    ASSERT_FALSE(platform::ReplaceFile(data.path / "settings.yaml", "server: " + server.Url()));

    /// What the menu shows once each app has had its turn.
    const auto run = [&] {
        const LogCapture log;
        Driver driver({.dataFolder = data.path});
        std::set<std::string> shown;
        const auto allShown = [&] {
            // The empty string gets in as well while no picture is up, and is erased before the
            // result is put together.
            shown.insert(ShownApp());
            // Any colour after the name counts as the app's turn. A wrong picture therefore ends
            // the wait and shows up in the comparison as, say, `Birch:red`, instead of as a
            // timeout.
            return std::ranges::all_of(promoted, [&](const Promoted& each) {
                return std::ranges::any_of(
                    shown, [&](const std::string& seen) { return seen.starts_with(each.app + ":"); });
            });
        };
        EXPECT_TRUE(AwaitServer(driver, allShown));
        EXPECT_THAT(log.errors, testing::IsEmpty());
        shown.erase("");
        return fmt::format("{}", fmt::join(shown, " "));
    };
    // In alphabetical order, because the set that collects them is sorted. The anchors around it
    // below also demand that the child prints nothing else to stderr.
    const std::string ownPictures = "Ash:red Birch:green Cedar:blue";
    // The game's managers last as long as their process, so the first run needs one of its own.
    EXPECT_EXIT(
        {
            std::cerr << run();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "^" + ownPictures + "$");
    // The second run uses the folder that the first one filled. One request per picture over both
    // runs means that this one showed the stored files.
    EXPECT_EQ(run(), ownPictures);
    for (const Promoted& each : promoted)
        EXPECT_EQ(pictures.RequestCount("/file/" + each.path), 1) << each.app;
}

}  // namespace
}  // namespace varnock
