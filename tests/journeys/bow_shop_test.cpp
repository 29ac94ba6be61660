/*
 * Plays through buying, choosing and receiving bows, archers and coins by tapping named buttons in
 * the running game, then checks the profile, the texts and the drawn pictures. Purchases and items
 * granted straight to the profile both end in a popup, which got_close has to dismiss before the
 * flow goes on. DoubleTap stands where a hasty second press could buy or close twice.
 */
#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "tests/support/menu.h"

namespace varnock {
namespace {

class BowShop : public Menu {
protected:
    void ExpectHuntressWithRecurveInPlay() {
        TapIntoRound(1);
        game->WaitForLevel();
        // The last argument keeps the drag held, so the bow is still drawn when the pictures are
        // checked. The paths below are only beginnings, so it does not matter which frame is on
        // screen.
        game->Drag({}, {-100, -50}, true);
        EXPECT_TRUE(Draws("archers/1002/"));
        EXPECT_TRUE(Draws("bows/bow_2_"));
        EXPECT_FALSE(Draws("archers/0/"));
    }
};

TEST_F(BowShop, ABowAndAnArcherArePaidForOnceAndSeenInPlayAlsoAfterARestart) {
    InAnEarlierRun([&] {
        // Exactly 150 for the bow and 500 for the archer. If the double tap charged for the bow
        // twice, 350 would be left and the archer could not be bought.
        Profile().AddCoins(650, false);
        DoubleTap("shop");
        DoubleTap("buy_bow_2");
        EXPECT_TRUE(Shows("Twig Snapper"));
        EXPECT_FALSE(game->CanTap("got_to_shop"));
        Go({"got_close", "use_bow_2", "tab_archers"});
        EXPECT_TRUE(Shows("500"));
        DoubleTap("buy_1002");
        Go({"got_close", "use_1002"});
        EXPECT_EQ(Coins(), 0);
        EXPECT_TRUE(game->CanTap("use_0"));
        EXPECT_FALSE(game->CanTap("use_1002"));
        Go({"shop_close"});
        EXPECT_FALSE(HasRedDot("shop"));
        ExpectHuntressWithRecurveInPlay();
    });
    Launch();
    EXPECT_EQ(Coins(), 0);
    ExpectHuntressWithRecurveInPlay();
}

TEST_F(BowShop, OneCoinShortBuysNothing) {
    Launch();
    // The bow costs 150, so this is the largest sum that must still be refused.
    Profile().AddCoins(149, false);
    Go({"shop", "buy_bow_2"});
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_TRUE(Heard("sound/out_of_count"));
    EXPECT_EQ(Coins(), 149);
    EXPECT_FALSE(Profile().OwnsBow(BowType::bow_2));
}

TEST_F(BowShop, ThePlainListBuysOnTheFirstPressAndChoosesOnTheSecond) {
    Launch();
    Profile().AddCoins(1100, false);
    GameObject& shop = Template("menu/shop/archer_list").Instantiate(Scene::Find("menu"));
    shop.SetActive(true);
    game->Wait(0.1f);
    const auto press = [&](int entry) {
        game->TapAt(shop.Find("list")->Child(entry).Position());
        game->Wait(0.5f);
    };
    press(1);
    Go({"got_close"});
    EXPECT_EQ(Profile().SelfData().CurUserSkinId, 0);
    // This press chooses the archer bought by the first one. The press on entry 4 must leave that
    // choice alone, and 500 of the 1100 coins are gone at the end.
    press(1);
    press(4);
    EXPECT_EQ(Profile().SelfData().CurUserSkinId, 1000);
    EXPECT_EQ(Coins(), 600);
}

using GainedItems = Menu;

TEST_F(GainedItems, WaitTheirTurnWithCoinsSummedAndWorldsLast) {
    Launch();
    Profile().AddSkin(1005);
    Profile().SetGameTypeOpen(GameMode::NIGHT);
    Profile().AddBow(BowType::bow_7);
    Profile().AddSkin(0);
    Profile().AddTicks(2);
    for (const int coins : {10, 20, 30}) Profile().AddCoins(coins, true, true);
    game->Wait(0.5f);
    // The order differs from that of the calls: NIGHT was granted second but comes last, and the
    // three sums of coins, granted last, come second as one x60.
    for (const auto& [text, isNew] : {std::pair{"Pip", true},
                                      {"x60", false},
                                      {"x2", false},
                                      {"Fletch", false},
                                      {"Frostbite", true},
                                      {"NIGHT", false}}) {
        EXPECT_TRUE(Shows(text)) << text;
        EXPECT_EQ(Shows("NEW"), isNew) << text;
        EXPECT_FALSE(game->CanTap("got_double")) << text;
        // The second tap must not reach the next popup; if it did, that item would be closed
        // unseen and the following pass would fail.
        DoubleTap("got_close");
    }
    EXPECT_TRUE(game->CanTap("play"));
    EXPECT_TRUE(HasRedDot("shop"));
}

TEST_F(GainedItems, OnlyAVideoWatchedToItsEndDoublesCoins) {
    Launch();
    Profile().AddCoins(25, true, true);
    game->Wait(3);
    Go({"got_double", "ad_close"});
    EXPECT_EQ(Coins(), 25);
    Watch("got_double");
    game->WaitUntil([&] { return Shows("x50"); }, 15);
    // Time for a late second payment to arrive before the coins are counted.
    game->Wait(5);
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(game->CanTap("got_double"));
}

TEST_F(GainedItems, LeadToTheShopAndFromPlayToTheWorlds) {
    Launch();
    Go({"settings"});
    Profile().AddBow(BowType::bow_3);
    game->Wait(0.5f);
    Go({"got_to_shop", "use_bow_3", "shop_close"});

    TapIntoRound(1);
    game->WaitForLevel();
    Profile().SetGameTypeOpen(GameMode::DESERT);
    game->Wait(0.5f);
    Go({"got_play"});
    EXPECT_TRUE(game->CanTap("world_DESERT"));
}

}  // namespace
}  // namespace varnock
