// What the screens over the field offer, but no button of today's templates leads to.
#include "tests/support/overlays.h"

#include "engine/core/display.h"
#include "engine/draw/bitmap.h"
#include "framework/states/zo_state_manager.h"
#include "platform/device.h"
#include "platform/storage/files.h"
#include "play/loc_round_data_manager.h"
#include "screens/dialogs/pause_state.h"
#include "screens/main_menu/main_menu_state.h"
#include "screens/results/lose_state.h"
#include "screens/results/win_state.h"
#include "screens/shop/shop_state.h"

namespace varnock {
namespace {

// Dereferences the top state as State, so a test has to bring that screen to the top before it
// calls this.
template <class State>
State& TopAs() {
    return *ZoStateManager::g_instance->GetTopState().As<State>();
}

TEST_F(Overlays, TheVideoButtonGivesAGiftAndTheShopComesBack) {
    StartAtMainMenu();
    Visit({"shop"});
    EXPECT_FALSE(game->CanTap("free_stars"));
    ShopState::instance->buttonCoinsForAds->Object().SetActive(true);
    Settle();
    DoubleTap("free_stars");
    // The gift has no fixed size, so only its range is checked; the same amount must then appear
    // in the popup and on the shop's panel.
    const int gift = Record().GetCoins();
    EXPECT_THAT(gift, testing::AllOf(testing::Ge(10), testing::Le(34)));
    Settle();
    EXPECT_TRUE(Draws("bonuses/gift_star"));
    game->Wait(1);
    EXPECT_TRUE(Shows(fmt::format("+{}", gift)));
    Visit({"back"});
    EXPECT_EQ(Screens(), (Stack{"MainMenuState", "ShopState", "SkinsState"}));
    EXPECT_EQ(ShopState::instance->coinsPanel->label->text, std::to_string(gift));
    // One step back from the upgrades leaves the shop as well, so only the main menu remains.
    Visit({"upgrades", "back"});
    EXPECT_EQ(Screens(), Stack{"MainMenuState"});
}

TEST_F(Overlays, TheCoinPanelCountsToTheNewBalance) {
    StartAtMainMenu(100);
    Visit({"shop"});
    CoinsPanel& panel = *ShopState::instance->coinsPanel;
    Record().AddCoins(200);
    panel.RunChangeValueAnimation();
    // The balance goes from 100 to 300. After 0.4 s the panel is halfway at 200, after 0.8 s it
    // shows 300, and a further step must not carry it past that.
    for (const char* shown : {"200", "300", "300"}) {
        panel.UpdateLogic(0.4f);
        EXPECT_EQ(panel.label->text, shown);
    }
}

TEST_F(Overlays, TheLoseScreenLeadsToTheRatePromptAndToANewSkin) {
    Enter();
    LoseRound();
    Settle();
    // The order matters. After "close" the prompt is due again as soon as the count is back at 0,
    // which the second pass relies on; "yes" clears needShowRate itself.
    for (const std::string answer : {"close", "yes"}) {
        Record().data.gameplaysBeforeShowRate = 0;
        EXPECT_TRUE(Record().NeedShowRate());
        LoseState::g_instance->ShowRateWindow();
        Settle();
        Visit({answer});
        EXPECT_EQ(Screens(), Stack{"LoseState"});
        EXPECT_FALSE(Record().NeedShowRate());
    }
    EXPECT_FALSE(Record().data.needShowRate);

    Record().AddCoins(250);
    LoseState::g_instance->GoUnlockNewSkin();
    Settle();
    Visit({"continue"});
    EXPECT_EQ(Screens(), Stack{"MainMenuState"});
    // The lower balance and a skin other than 0 show together that the unlock both took coins and
    // changed the current skin.
    EXPECT_EQ(Record().GetCoins(), 50);
    EXPECT_NE(Record().GetCurrentSkinID(), 0);

    MainMenuState::g_instance->RunTutorialAfterResume();
    Visit({"options", "<"});
    EXPECT_TRUE(game->Solve());
}

// The shared picture is as wide as ever and as tall as the window's shape when Share is pressed, however the
// window changed since the round began.
TEST_F(Overlays, TheNewSkinsSharedPictureHasTheWindowsShapeOfThatMoment) {
    Enter();
    LoseRound();
    Settle();
    Record().AddCoins(250);
    LoseState::g_instance->GoUnlockNewSkin();
    Settle();
    // The width stays 512 and the height follows the window: 512 * 1000 / 1000 = 512, and 512 *
    // 1080 / 2400 = 230.4, cut to 230.
    for (const auto& [window, height] : {std::pair{Vec2(1000, 1000), 512}, {Vec2(2400, 1080), 230}}) {
        Display::SetSize(window);
        game->Wait(0.1f);
        game->Tap("share");
        const std::string png =
            platform::ReadFile(platform::Device::DataFolder() / "screenshot.png").value_or("");
        const std::optional<Bitmap> picture =
            Bitmap::Decode(std::vector<std::uint8_t>(png.begin(), png.end()));
        ASSERT_TRUE(picture) << "nothing was shared";
        EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(512, height))
            << window.x << "x" << window.y;
    }
}

TEST_F(Overlays, TheWinScreensLineSkipsTheNextRoundForCoins) {
    Enter();
    ASSERT_TRUE(game->Solve());
    ASSERT_TRUE(WaitForScreen("WinState"));
    Profile().AddCoins(2000, false);
    TopAs<WinState>().ResolveMessages();
    // At this point the line is not yet open to taps; it is only after the screen has settled.
    game->Wait(0.8f);
    EXPECT_FALSE(game->CanTap("line_coins"));
    Settle();
    DoubleTap("line_coins");
    Settle();
    EXPECT_EQ(Screens(), Stack{"WinState"});
    // 2000 added and 30 for the win's three stars, less 1000 for the skip. If the double tap paid
    // twice, only 30 would be left.
    EXPECT_EQ(Coins(), 1030);
    // Zero stars, as opposed to LOCKED, means that the round is open but not yet won.
    EXPECT_EQ(LocRoundDataManager::Instance().GetRoundStar(GameMode::FOREST, 2), 0);
}

TEST_F(Overlays, ChallengeBannersShowAndGoByThemselves) {
    Enter();
    for (const auto& [name, text] : {std::pair{"challenge_completed", "Challenge completed!"},
                                     {"challenge_failed", "Challenge failed!"}}) {
        // The Ref turns false once the banner is destroyed, so the checks below place its end
        // between 2 and 2.6 s, with nothing here closing it.
        const Ref<GameObject> banner = Play().CreateResource(name);
        game->Wait(2);
        EXPECT_TRUE(Shows(text));
        game->Wait(0.6f);
        EXPECT_FALSE(banner);
    }
    Visit({"<"});
    // The index counts from 0, so 3 is shown as Challenge 4.
    TopAs<PauseState>().SetChallengeText(3, "- Score 5 points.");
    EXPECT_TRUE(Shows("Challenge 4"));
}

}  // namespace
}  // namespace varnock
