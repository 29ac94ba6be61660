/*
 * Checks the paged grid of 64 challenges and the popup that describes one of them. A test first
 * prepares the completed challenges, then opens the grid, which picks its page from that progress
 * the first time and from where it was left later on. Positions are read from the layer that holds
 * all buttons, so turning a page shows as that layer moving by 1000. Buttons are children numbered
 * from 0, whereas their tap names and titles count from 1.
 */
#include "framework/states/zo_state_manager.h"
#include "framework/text/zo_string_manager.h"
#include "platform/device.h"
#include "screens/challenges/challenge_description_state.h"
#include "screens/challenges/select_challenge_state.h"
#include "tests/support/challenge_field.h"

namespace varnock {
namespace {

class ChallengeGrid : public ChallengeField {
protected:
    void OpenWithCompleted(int count) {
        Enter();
        // Progress has to be in place before OpenGrid, because the opening page depends on it.
        for (int number = 0; number < count; ++number) Progress().CompleteChallenge(number);
        Player().OpenGrid();
    }

    // Goes back as far as the main menu so that the grid is opened anew and reads the progress
    // again. A failed ASSERT here leaves only this helper; the calling test carries on.
    void Reopen() {
        game->Tap("back");
        game->Back();
        ASSERT_TRUE(WaitForScreen("MainMenuState"));
        game->TapWhenAble("challenges");
        game->Wait(1);
    }

    static GameObject& Pages() { return *SelectChallengeState::GetInstance()->buttonsLayer; }
    static ZoButtonChallenge& Cell(int number) {
        return *Pages().Child(number).GetComponent<ZoButtonChallenge>();
    }
};

TEST_F(ChallengeGrid, FirstOpensAtTheLowestOpenChallengeAndLaterWhereItWasLeft) {
    OpenWithCompleted(21);
    EXPECT_TRUE(Shows("21 / 64"));
    // Numbers 0 to 20 are done, so 21 is the lowest open one. With 16 buttons a page it is on the
    // second page, numbers 16 to 31, whose first and last corners are checked here.
    EXPECT_EQ(Vec2(Cell(16).Object().Position()), Vec2(-255, 385));
    EXPECT_EQ(Vec2(Cell(31).Object().Position()), Vec2(255, -125));

    game->Drag({300, 0}, {-300, 0});
    game->Wait(1);
    Reopen();
    EXPECT_TRUE(game->CanTap("challenge_33"));
}

TEST_F(ChallengeGrid, AReusedButtonDoesNotKeepItsGrey) {
    OpenWithCompleted(64);
    EXPECT_TRUE(game->CanTap("challenge_64"));
    Progress().data.challengesCompleted = {5};
    Reopen();
    for (int number = 0; number < 64; ++number) {
        EXPECT_EQ(Cell(number).stateUp->color != WHITE, number == 5) << number;
        EXPECT_EQ(Cell(number).checkMark->IsEnabled(), number == 5) << number;
    }
}

TEST_F(ChallengeGrid, TurnsPagesByPositionOrSpeedAndNeverFiresOnADrag) {
    OpenWithCompleted(0);
    // Each drag starts from the page where the one before it ended, so the order matters. A pull
    // beyond either end moves the layer half as far: 300 gives 150. After a rest only distance
    // counts, so -400 springs back and -600 turns the page. Without a rest speed counts, so -200
    // is enough, though -15 is not.
    const struct {
        float from, by, rest, whileHeld, atEnd;
    } drags[] = {
        {-85, 300, 0, 150, 0},       {255, -400, 0.5f, -400, 0},  {255, -600, 0.5f, -600, -1000},
        {0, -15, 0, -1015, -1000},   {85, -200, 0, -1200, -2000}, {85, -200, 0, -2200, -3000},
        {85, -200, 0, -3100, -3000}, {-85, 200, 0, -2800, -2000},
    };
    for (const auto& drag : drags) {
        game->Drag({drag.from, 215}, {drag.from + drag.by, 215}, true);
        EXPECT_NEAR(Pages().LocalPosition().x, drag.whileHeld, 1);
        game->Wait(drag.rest);
        game->Release();
        game->Wait(1);
        EXPECT_NEAR(Pages().LocalPosition().x, drag.atEnd, 1) << "after " << drag.whileHeld;
        ASSERT_EQ(TopScreen(), "SelectChallengeState");
    }
}

TEST_F(ChallengeGrid, ThePopupTellsTheRuleAndClosesOnce) {
    OpenWithCompleted(0);
    game->Tap("challenge_4");
    EXPECT_TRUE(WaitForText("Challenge 4", 1));
    EXPECT_TRUE(Shows("- Score 5 points.\n- You only have 7 arrows."));
    game->TapWhenAble("close");
    EXPECT_FALSE(game->CanTap("play"));
    // Sent while the popup may still be closing. It must not be taken as a second close that would
    // leave the grid as well.
    game->Back();
    game->Wait(3);
    EXPECT_EQ(TopScreen(), "SelectChallengeState");
}

TEST_F(ChallengeGrid, ALongTitleIsShrunkToFitAndAShortOneIsLeftAlone) {
    OpenWithCompleted(0);
    const auto titleOf = [](int number) {
        ChallengeDescriptionState::Show(number);
        return ZoStateManager::g_instance->GetTopState().As<ChallengeDescriptionState>()->header;
    };
    const Ref<Text> shortTitle = titleOf(0);
    EXPECT_EQ(shortTitle->Object().LocalScale().x, 1);

    const auto speak = [](const char* language) {
        platform::Device::Config().Set("language", language);
        ZoStringManager::SelectLanguage();
    };
    speak("de");
    const Ref<Text> longTitle = titleOf(63);
    speak("en");
    EXPECT_EQ(longTitle->text, "Herausforderung 64");
    EXPECT_GT(longTitle->MeasuredWidth(), 500);
    // The scale is 500 divided by the measured width, so a title 625 wide would get 0.8. It
    // applies to both axes, which keeps the letters in proportion.
    EXPECT_NEAR(longTitle->MeasuredWidth() * longTitle->Object().LocalScale().x, 500, 0.01f);
    EXPECT_EQ(longTitle->Object().LocalScale().y, longTitle->Object().LocalScale().x);
}

}  // namespace
}  // namespace varnock
