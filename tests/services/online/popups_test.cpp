/*
 * Plays through the rating and reward popups, the scratch card, the lists of the games service and
 * the sharing of texts and screenshots. Input goes in as taps, strokes and changes of focus;
 * results are read from the drawn texts, the coin count, the foil's pixels and the journal of
 * links. The reward tests start from a popup that already offers five coins, and the others build
 * what they need on the plain stage.
 */
#include "engine/core/display.h"
#include "engine/draw/camera.h"
#include "platform/ads/ad_kit.h"
#include "platform/phone/online_games.h"
#include "services/ads/ad_displayer.h"
#include "services/popups/rate_panel.h"
#include "services/popups/reward_ui_controller.h"
#include "services/profile/user_data.h"
#include "services/sharing/link_sharing.h"
#include "services/sharing/native_share.h"
#include "tests/services/online/online_stage.h"

namespace varnock::Mavo {
namespace {

using Popups = OnlineStage;

TEST_F(Popups, OnlyFiveStarsLeadToTheStore) {
    RatePanel::Instance().Show();
    // Sending without a star must leave the panel open, or the taps that follow would find nothing
    // to hit.
    TapOn("rate_send");
    // The last star tapped counts: five and then two sends two, and no link is opened.
    for (const char* button : {"star_5", "star_2", "rate_send"}) TapOn(button);
    EXPECT_FALSE(RatePanel::Instance().IsActive());
    EXPECT_EQ(Links(), "");

    RatePanel::Instance().Show();
    for (const char* button : {"star_5", "rate_send"}) TapOn(button);
    EXPECT_THAT(Links(), HasSubstr("open market://"));
    RatePanel::Instance().Object().Destroy();
    // The five-star answer outlives the destroyed panel, so a score of 80 no longer brings up the
    // question.
    EXPECT_FALSE(RatePanel::ShowRateByScore(80));
}

TEST_F(Popups, EachRatingHintIsAnsweredOnce) {
    // 19 is one short of the first hint.
    EXPECT_FALSE(RatePanel::ShowRateByScore(19));
    // Four stars settle just the hint at hand: after the answer at 20, the one at 80 still
    // appears.
    for (const int score : {20, 80}) {
        ASSERT_TRUE(RatePanel::ShowRateByScore(score));
        for (const char* button : {"star_4", "rate_send"}) TapOn(button);
        // With the panel gone, the refusal on the next line can't come from state kept in the
        // object.
        RatePanel::Instance().Object().Destroy();
        EXPECT_FALSE(RatePanel::ShowRateByScore(score));
    }
}

class RewardPopup : public OnlineStage {
protected:
    RewardPopup() {
        Add("services/ad_displayer");
        popup.Reward(5);
        // The button for doubling doesn't exist at once, and the tests tap it by name.
        Until([] { return bool(Scene::Find("reward_double")); });
    }
    static int Coins() { return UserData::Instance().SelfData().CoinCount; }

    RewardUIController& popup = *Add("popups/reward").GetComponent<RewardUIController>();
};

TEST_F(RewardPopup, AWatchedVideoDoublesAndNothingClosesItHalfway) {
    // While the reward is still being presented, Close refuses and returns false.
    EXPECT_FALSE(popup.Close());
    Run(2.7f);
    TapOn("reward_double");
    // The polling does the closing itself: the first call that returns true has closed the popup,
    // with 5 coins doubled to 10.
    Until([&] { return popup.Close(); });
    EXPECT_EQ(Coins(), 10);
    // Another Close must not pay out again.
    popup.Close();
    EXPECT_EQ(Coins(), 10);
}

TEST_F(RewardPopup, AClosedVideoLeavesTheReward) {
    // The video is closed early, so nothing is doubled, but the 5 coins can still be collected.
    for (const char* button : {"reward_double", "ad_close", "reward_collect"}) TapOn(button);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(RewardPopup, AVideoThatFailsToStartDoesNotLockIt) {
    // The displayer refuses to start while it believes that one is playing.
    ASSERT_TRUE(AdDisplayer::Instance()->ShowWeightRewardAD());
    // With the listeners gone, the displayer doesn't hear that the first video has ended and goes
    // on believing that it plays. It still says that it can show one, so the popup's attempt gets
    // as far as the start and fails there.
    platform::AdKit::Instance().rewardedCompleted.Clear();
    Run(10);
    ASSERT_TRUE(AdDisplayer::Instance()->CanShowWeightRewardAD());
    for (const char* button : {"reward_double", "reward_collect"}) TapOn(button);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(Popups, ScratchingClearsAStrokeThatBeganOnTheCard) {
    Spawn("{tag: MainCamera, Camera: {}}");
    GameObject& card = Spawn("{use: popups/scratch_card, scale: 2}");
    const Sprite& foil = card.Find("foil")->GetComponent<SpriteRenderer>()->sprite;
    // A copy to compare with, while foil refers to the live sprite that the strokes change.
    const Sprite clean = foil;
    // Turns a point relative to the foil's centre into a screen position. The foil sits 4 units up
    // and the card is scaled by 2, so (-315, 100) lies at (-630, 208) in the world.
    const auto at = [](float x, float y) {
        return Display::ToLogical(Camera::Main()->WorldToScreen(Vec2(x, y + 4) * 2.0f));
    };
    // The foil's centre is pixel (320, 195) and rows count downwards, so (-200, 100) is pixel
    // (120, 95).
    const auto isClear = [&](int x, int y) { return foil.Pixels().At(320 + x, 195 - y).a == 0; };

    // This stroke starts left of the foil, whose edge is at -320, so crossing the foil later
    // clears nothing.
    Press(at(-450, 0));
    MoveTo(at(0, 0));
    Release(at(0, 0));
    EXPECT_EQ(foil, clean);

    // Five units inside the edge, so this stroke counts.
    Press(at(-315, 100));
    MoveTo(at(-100, 100));
    Release(at(-100, 100));
    // The stroke ends at (-100, 100). The point (-85, 115), about 21 units from there, is cleared,
    // while (-75, 100), at 25 units, is not.
    EXPECT_TRUE(isClear(-200, 100) && isClear(-85, 115));
    EXPECT_FALSE(isClear(-200, 125) || isClear(-75, 100) || isClear(-200, -100) || isClear(310, 100));
    // The same pixel that the stroke cleared is still there in the copy, so it was not transparent
    // from the start.
    EXPECT_NE(clean.Pixels().At(120, 95).a, 0);
}

TEST_F(Popups, TheOnlineGamesServiceShowsItsLists) {
    platform::OnlineGames& games = platform::Device::Games();
    games.ReportProgress("score_30", 40);
    games.ReportScore("best_score", 77);
    games.ShowAchievements();
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Score 30 points", "40%"}));
    games.ShowLeaderboard("best_score");
    EXPECT_THAT(Texts(), testing::AllOf(Contains("77"), Not(Contains("Stars earned")), Not(Contains("0%"))));
}

using Sharing = OnlineStage;

TEST_F(Sharing, ALinkCompletesWhenThePlayerComesBack) {
    int completed = 0;
    ShareUrlManager::SharingText([&] { ++completed; });
    RunFrames(2);
    EXPECT_THAT(Links(), HasSubstr("copy https://store.example/apps/details?id=org.varnock.game"));
    EXPECT_THAT(Texts(), Contains(HasSubstr("clipboard")));
    // The player leaves and returns twice, but the first return alone completes the sharing.
    for (const bool focused : {false, true, false, true}) engine->SetFocused(focused);
    EXPECT_EQ(completed, 1);
    Run(4);
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(Sharing, TheLastScreenshotIsSharedWithoutExcludedCameras) {
    Spawn("Camera: {background: '#0000ff'}");
    // Its higher order draws red over blue, so any red in the picture would mean that the camera
    // was not left out.
    const Ref<Camera> red = Spawn("Camera: {background: '#ff0000', order: 1}").GetComponent<Camera>();
    NativeShare::GetInstance().DoScreenshot({red});
    // The camera is left out of the screenshot alone and has to be enabled again afterwards.
    EXPECT_TRUE(red->IsEnabled());
    NativeShare::GetInstance().ShareScreenshotWithText("Look!");

    const std::string png = ReadData("screenshot.png");
    const Bitmap picture = Bitmap::Decode(std::vector<std::uint8_t>(png.begin(), png.end())).value();
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(512, 288));
    EXPECT_EQ(picture.At(500, 280), Pixel(0, 0, 255, 255));
    EXPECT_THAT(Links(), HasSubstr("copy Look!"));
}

}  // namespace
}  // namespace varnock::Mavo
