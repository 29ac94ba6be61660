/*
 * Walks through the shop, the skins and the hats by taps and drags, and checks the screens, the
 * resting place of the strip and what the record keeps. Settle lets the motion of a tap or drag
 * finish, so positions and screen stacks are read after it, except where the held strip itself is
 * checked. Icons lie 250 units apart, and the strip's x falls by that much per icon.
 */
#include "framework/states/zo_state_manager.h"
#include "screens/common/carousel_state.h"
#include "tests/support/overlays.h"

namespace varnock {
namespace {

class Wardrobe : public Overlays {
protected:
    // Holds just while a carousel is the top screen, since the top state is taken as one without a
    // check.
    static CarouselState& Strip() { return *ZoStateManager::g_instance->GetTopState().As<CarouselState>(); }
    static float StripX() { return Strip().layer->LocalPosition().x; }

    /// Moves the strip without throwing it.
    void Slide(float from, float to) {
        game->Drag({from, 0}, {to, 0}, true);
        game->Wait(0.5f);
        // Moving 1 unit after a pause of half a second leaves the finger almost no speed for the
        // release to throw with.
        game->MoveTo({to, 1});
        game->Wait(0.5f);
        game->Release();
        Settle();
    }
};

TEST_F(Wardrobe, UpgradesASkinAndAHatAreThereAfterARestart) {
    constexpr int HAT_FOR_THREE_UPGRADES = 13;
    InAnEarlierRun([this] {
        // 1299 coins pay for a skin, two armor steps and a rainbow step, 1100 in all. The 199 left
        // are too few for the aim step and the second skin tried below.
        StartAtMainMenu(200 + 200 + 500 + 200 + 199);
        Visit({"shop"});
        Slide(100, -100);
        DoubleTap("unlock");
        game->Back();
        Settle();
        // Neither the second tap nor Back may have closed the screen of the new skin.
        ASSERT_EQ(Screens(), (Stack{"MainMenuState", "UnlockNewSkinState"}));
        EXPECT_TRUE(Heard("sound/new_skin"));
        DoubleTap("continue");
        Settle();
        ASSERT_EQ(Screens(), Stack{"MainMenuState"});

        Visit({"shop", "upgrades", "buy_armor", "buy_armor", "buy_rainbow"});
        ASSERT_EQ(TopScreen(), "HatUnlockedState");
        Visit({"equip", "buy_aim"});
        EXPECT_TRUE(Shows("199"));
        Visit({"skins"});
        Slide(100, Record().GetCurrentSkinID() == 30 ? 300 : -100);
        Visit({"unlock"});
        EXPECT_EQ(Screens(), (Stack{"MainMenuState", "ShopState", "SkinsState"}));
    });

    StartAtMainMenu();
    EXPECT_EQ(Record().GetCoins(), 199);
    EXPECT_EQ(Record().GetArmorUpgradeLevel(), 2);
    EXPECT_EQ(Record().GetRainbowUpgradeLevel(), 1);
    EXPECT_EQ(Record().GetAimUpgradeLevel(), 0);
    EXPECT_EQ(Record().GetUnlockedSkinsCount(), 1);
    Visit({"shop"});
    EXPECT_NE(Strip().CurrentIcon(), 0);
    EXPECT_TRUE(game->CanTap("equip"));
    Visit({"<", "hats"});
    EXPECT_EQ(Strip().CurrentIcon(), HAT_FOR_THREE_UPGRADES);
    EXPECT_TRUE(Shows("1 / 21"));
    // A slide of 800 units passes three icons of 250, so from icon 13 the strip goes to 10, 7, 4,
    // 1 and then stops at 0.
    for (int swipe = 0; swipe < 5; ++swipe) Slide(-400, 400);
    Visit({"equip"});
    EXPECT_EQ(Record().GetCurrentHatID(), 0);
}

TEST_F(Wardrobe, TheStripFollowsTheFingerAndComesToRestOnAnIcon) {
    StartAtMainMenu();
    Visit({"hats"});
    Slide(0, 300);
    // There is nothing before the first icon, so a pull to the right springs back.
    EXPECT_EQ(StripX(), 0);

    game->Drag({}, {-300, 0}, true);
    EXPECT_NEAR(StripX(), -300, 0.1f);
    EXPECT_TRUE(Shows("Play 5 times in endless mode."));
    EXPECT_FALSE(game->CanTap("equip"));
    game->Wait(1);
    game->MoveTo({-300, 1});
    game->Wait(1);
    game->Release();
    Settle();
    // Let go at rest at -300, it returns to the nearest icon, number 1 at -250.
    EXPECT_EQ(StripX(), -250);

    // Thrown as hard as it goes, it coasts 800 units and then crawls to the next icon.
    game->Drag({}, {-300, 0});
    Settle();
    // From -250 the drag leads to -550 and the coasting to -1350; the next icon is number 6 at
    // -1500.
    EXPECT_EQ(Strip().CurrentIcon(), 6);
    EXPECT_EQ(StripX(), -1500);

    for (int swipe = 0; swipe < 5; ++swipe) {
        game->Drag({400, 0}, {-400, 0});
        Settle();
    }
    // The strip ends at icon 21, however much further the five throws would carry it.
    EXPECT_EQ(StripX(), -250 * 21);
}

TEST_F(Wardrobe, TheLoseScreenWaitsForTheHatsThatItsRoundEarned) {
    Enter();
    // The lost round makes it 70, which earns the hat for 70 games and also the one for 5.
    Record().data.endlessGamesPlayed = 69;
    LoseRound();
    game->Back();
    ASSERT_TRUE(WaitForScreen("HatUnlockedState"));
    game->Back();
    Settle();
    EXPECT_TRUE(Shows("Play 5 times in endless mode."));
    // The second tap must not close the next hat's screen, which would then never be seen.
    DoubleTap("close");
    Settle();
    EXPECT_TRUE(Shows("Play 70 times in endless mode."));
    Visit({"<"});
    EXPECT_EQ(Screens(), Stack{"LoseState"});
    EXPECT_EQ(Record().GetCurrentHatID(), 0);
    Visit({"<"});
    EXPECT_EQ(Screens(), Stack{});
}

}  // namespace
}  // namespace varnock
