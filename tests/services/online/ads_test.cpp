/*
 * Checks which ads the game offers under different configurations, using placeholder ads on the
 * screen. Config and Section build the JSON, which a test either writes as the cached file or has
 * a server deliver, and StartDisplayer then adds the displayer and waits for a configuration.
 * After that the tests let time pass with Run, since loads, countdowns and retries need it, and
 * read the result from shown texts, events and return values.
 */
#include "engine/core/time.h"
#include "platform/ads/ad_kit.h"
#include "platform/net/http.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/ads/ad_displayer.h"
#include "services/ads/ad_poly_cfg.h"
#include "tests/services/online/online_stage.h"

namespace varnock::Mavo {
namespace {

using platform::AdKit;
using enum AdNetworkKind;

// The sections are spliced in as the last members of the object, so they must be joined by commas
// and not end with one.
std::string Config(const std::string& sections, const std::string& mode = "LoadAllDefinedPlacements") {
    return fmt::format(R"({{"version": "served", "enable": true, "defultInitAdPlatform": "Vungle",
        "autoAdLoadingMode": "{}", "refreshFrequencySecond": 60, {}}})",
                       mode, sections);
}

// Extra members in more go before flow and must bring their own closing comma.
std::string Section(const std::string& name, const std::vector<Flow>& flows, const std::string& more = "") {
    std::string list;
    for (const Flow& flow : flows) {
        list += fmt::format(R"({}{{"key": "{}", "platform": "{}", "weight": {}}})", list.empty() ? "" : ",",
                            flow.key, EnumName(flow.adNet), flow.weight);
    }
    return fmt::format(R"("{}": {{"enable": true, {} "flow": [{}]}})", name, more, list);
}

class Ads : public OnlineStage {
protected:
    AdDisplayer& StartDisplayer() {
        Add("services/ad_displayer");
        RunFrames(1);
        Until([] { return AdPolyCfg::Instance().GetDPPolymer() != nullptr; });
        return *AdDisplayer::Instance();
    }
    AdDisplayer& StartWith(const std::string& config) {
        server.emplace().Write("ad_config.json", config);
        UseServer(server->Url());
        return StartDisplayer();
    }
    // Subscribes anew for each video. The test expects one word per video, so handlers from an
    // earlier offer must not fire again along with the later ones.
    void OfferVideo(AdPlacement placement = AdPlacement::Default) {
        AdDisplayer::CompleteRewardedAdToEarnReward.Subscribe(screen, [this] { outcomes += "earned "; });
        AdDisplayer::CompleteRewardedAdToRecoverLostGame.Subscribe(screen,
                                                                   [this] { outcomes += "revived "; });
        AdDisplayer::SkipRewardedAd.Subscribe(screen, [this] { outcomes += "skipped "; });
        EXPECT_TRUE(AdDisplayer::Instance()->ShowWeightRewardAD(placement));
    }

    std::optional<RealServer> server;
    Entity screen;
    std::string outcomes;
};

TEST_F(Ads, WithoutAServerThereAreOnlyVideos) {
    WriteData("AdPolyCfg.json", Config(Section("bannerConfig", {{"b", AdMob, 1}})));
    AdDisplayer& ads = StartDisplayer();
    ads.SetBannerCanShow(true);
    EXPECT_FALSE(ads.CanShowWeightRewardAD());
    Run(6);
    EXPECT_TRUE(ads.CanShowWeightRewardAD());
    for (int game = 0; game < 20; ++game) EXPECT_FALSE(ads.ShowWeightInterstitialAd(true));
    EXPECT_THAT(Texts(), testing::IsEmpty());
    EXPECT_FALSE(Scene::Find("_UICoroutine")) << "a request was sent";
}

TEST_F(Ads, AVideoPaysOnceWhenWatchedAndNothingWhenClosed) {
    AdDisplayer& ads = StartDisplayer();
    Run(1);
    OfferVideo();
    EXPECT_FALSE(ads.ShowWeightRewardAD());
    // Game time must stand still during the ad, while the ad's own countdown goes on.
    const double gameTime = Time::Now();
    Run(2.5f);
    EXPECT_TRUE(Shows("Your reward comes in 1"));
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(outcomes, "");
    Run(10);
    EXPECT_EQ(outcomes, "earned ");

    OfferVideo();
    TapOn("ad_close");
    Run(5);
    OfferVideo();
    PressKey(Key::Back);
    EXPECT_FALSE(Input::WentDown(Key::Back)) << "the screen behind would go back too";
    Run(5);
    OfferVideo(AdPlacement::Reborn);
    Run(5);
    EXPECT_EQ(outcomes, "earned skipped skipped revived ");
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(Shows("Placeholder ad"));
}

TEST_F(Ads, AServerTurnsOnBannersAndInterstitials) {
    // Day 4 falls between the frequency keys 3 and 7 and takes the value of 3, so an interstitial
    // is due at every second game.
    WholeGameCtrl::totalLoginDay = 4;
    // The first flow has nearly all the weight but its ad does not load, so Vungle, with weight 1,
    // must fill in.
    const std::string config = Config(
        Section("bannerConfig", {{"b", AdMob, 1}}) + "," +
        Section("interConfig", {{"nofill", AdMob, 1000000}, {"v", Vungle, 1}},
                R"("frequency": [{"key": 1, "value": 5}, {"key": 3, "value": 2}, {"key": 7, "value": 1}],)"));
    AdDisplayer& ads = StartWith(config);
    EXPECT_EQ(ReadData("AdPolyCfg.json"), config + "\n");
    EXPECT_EQ(AdKit::Instance().DefaultNetwork(AdKind::Rewarded), Vungle);

    EXPECT_FALSE(ads.ShowWeightInterstitialAd(true));
    EXPECT_FALSE(ads.ShowWeightInterstitialAd(true)) << "due, but not loaded yet";
    Run(5);
    EXPECT_FALSE(Shows("Placeholder banner"));
    ads.SetBannerCanShow(true);
    Run(1);
    EXPECT_TRUE(Shows("Placeholder banner"));
    ads.SetBannerCanShow(false);

    // The game that found nothing loaded left the ad due, so it shows at once. Showing it starts
    // the count again: the next game gets none and the one after does.
    EXPECT_TRUE(ads.ShowWeightInterstitialAd(true));
    EXPECT_THAT(Analytics(), HasSubstr("Vungle - 3"));
    RunFrames(1);
    EXPECT_THAT(Texts(), testing::AllOf(Contains("Placeholder ad"), Not(Contains("Placeholder banner"))));
    Run(5);
    EXPECT_FALSE(ads.ShowWeightInterstitialAd(true));
    EXPECT_TRUE(ads.ShowWeightInterstitialAd(true));
}

TEST_F(Ads, FailedLoadsRotateTheIdsAndAreThrottled) {
    StartWith(Config(Section("interConfig", {{"nofill-a", AdMob}, {"nofill-b", AdMob}, {"nofill-c", AdMob}}),
                     "None"));
    platform::AdClient& client = AdKit::Instance().Client(AdMob);
    std::string tried;
    client.failedToLoad.Connect(screen, [&](AdKind kind) { tried += client.HeldUnit(kind).back(); });
    for (int nudge = 0; nudge < 4; ++nudge) {
        client.Load(AdKind::Interstitial);
        Run(5);
        tried += ' ';
    }
    // Each letter is the end of the id held when a load failed, each space the end of a
    // five-second round. The first Load leads to five tries, going round from c to a; the later
    // three bring one or two tries each.
    EXPECT_EQ(tried, "abcab b bc ca ");

    client.Close(AdKind::Interstitial);
    Run(5);
    // Close starts over from the first id with a full run of five.
    EXPECT_EQ(tried, "abcab b bc ca abcab");
}

TEST_F(Ads, LoadingOnlyDefaultAdsKeepsOneNetwork) {
    StartWith(Config(Section("bannerConfig", {{"1", AdMob}, {"2", Vungle}}) + "," +
                         Section("skinConfig", {{"3", AdMob}}) + "," +
                         Section("rebornConfig", {{"4", Vungle}, {"5", AdMob}, {"6", Vungle}}),
                     "LoadDefaultAds"));
    const DPPolymer& config = *AdPolyCfg::Instance().GetDPPolymer();
    const auto key = [](const char* text) { return testing::Field(&Flow::key, text); };
    // Vungle is the default network in Config, so its flows stay. The skin section has none and
    // keeps its AdMob flow instead of becoming empty.
    EXPECT_THAT(config.bannerConfig->flow, ElementsAre(key("2")));
    EXPECT_THAT(config.rebornConfig->flow, ElementsAre(key("4"), key("6")));
    EXPECT_THAT(config.skinConfig->flow, ElementsAre(key("3")));
    Run(1);
    EXPECT_TRUE(AdDisplayer::Instance()->CanShowWeightRewardAD());
}

TEST_F(Ads, AFaultyConfigurationIsNeitherHeldNorCached) {
    const RogueServer rogue;
    WriteData("AdPolyCfg.json", R"({"enable": true})");
    const std::string good = Config(Section("rebornConfig", {{"k", AdMob, 1}}));
    const std::pair<std::string, std::string> faults[] = {
        {"AdMob", "admob"}, {"Vungle", ""}, {"LoadAll", "Load"}, {"\"weight\": 1", "\"weight\": -1"},
        {"60", "\"60\""},   {good, "null"}};
    // Each round replaces the first occurrence of from in the good text, which must contain it:
    // replace throws when given npos.
    for (const auto& [from, to] : faults) {
        std::string reply = good;
        reply.replace(reply.find(from), from.size(), to);
        std::erase(reply, '\n');
        UseServer(rogue.Url("/say/" + platform::EscapeUrl(reply)));
        bool finished = false;
        AdPolyCfg::Instance().LoadDpPoly([&] { finished = true; });
        Until([&] { return finished; });
        // Neither the faulty reply nor the incomplete cached file is used, which leaves the
        // built-in configuration.
        EXPECT_EQ(AdPolyCfg::Instance().GetDPPolymer()->versionDesc, "built-in") << to;
        EXPECT_THAT(TakeErrors(), Contains("adPolyCfg is FromJson (net) get null or error"));
    }
    EXPECT_EQ(ReadData("AdPolyCfg.json"), R"({"enable": true})");
}

TEST(AdWeights, ChanceFollowsWeight) {
    const std::vector<Flow> flows{{.weight = 0}, {.weight = 3}, {.weight = 0}, {.weight = 1}};
    std::array<int, 4> picks{};
    for (int draw = 0; draw < 8000; ++draw) ++picks.at(AdUtilites::GetIdxByWeigthForList(flows));
    EXPECT_EQ(picks[0] + picks[2], 0);
    // Weight 3 of 4 makes 6000 of 8000 draws. The standard deviation is about 39, so 300 leaves
    // ample room for chance.
    EXPECT_NEAR(picks[1], 6000, 300);
    EXPECT_EQ(AdUtilites::GetIdxByWeigthForList(std::vector<Flow>(3)), 0);
}

}  // namespace
}  // namespace varnock::Mavo
