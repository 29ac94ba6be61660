/*
 * Pushes screens onto the state manager and checks which of them get presses, keys and time, and
 * when they go. Witness is a state that notes its notifications in order, so a test compares whole
 * lists and also catches an extra call. The other screens come from templates, with handlers and
 * timers added by the test. Refs show whether a popped screen and its objects are really gone.
 */
#include "engine/widgets/button.h"
#include "framework/states/zo_swipable_game_state.h"
#include "framework/tweens/attention_tweens.h"
#include "screens/transitions/shade_states.h"
#include "tests/support/state_stage.h"

namespace varnock {
namespace {

using StateStack = StateStage;

/// Notes what the manager tells it.
class Witness : public ZoSwipableGameState {
public:
    std::vector<std::string> heard;
    // Starts at a value that differs from the zero speed expected of an instant swipe.
    Vec2 speedAtRelease{-1};

    void OnPushStateOver() override { heard.push_back("covered"); }
    void OnPopStateOver() override { heard.push_back("uncovered"); }
    void OnAndroidBackTouch() override { heard.push_back("back"); }
    bool OnMouseDown(float x, float y) override {
        heard.push_back(fmt::format("down {:.0f} {:.0f}", x, y));
        return ZoSwipableGameState::OnMouseDown(x, y);
    }
    bool OnMouseUp(float x, float y) override {
        // The base class must take in the release point before the speed is calculated.
        ZoSwipableGameState::OnMouseUp(x, y);
        speedAtRelease = CalcSpeed();
        return false;
    }
};

TEST_F(StateStack, AScreenShowsTakesAPressHidesAndPopsItself) {
    const Ref<ZoGameState> screen = PushScreen(R"(
  - use: ui/sprite/icon_button
    name: close
    ZoAnimatorShowPosition: {startPositionY: 900, endPositionX: 200, delay: 0.2}
    ZoAnimatorHideScale:
  - {name: title, Text: {}, ZoLocalizator: {textID: PAUSE, maxWidth: 50}, ZoAnimatorTextAlphaBlinker: {}, ZoAnimatorHideTextAlpha: {}}
)");
    const Ref<GameObject> button = screen->Object().Find("close");
    const Ref<Text> title = On<Text>("title");
    EXPECT_EQ(title->text, "Pause");
    // A text that is too wide is shrunk by its object's scale: measured width times scale gives
    // the 50 allowed.
    EXPECT_NEAR(title->MeasuredWidth() * title->Object().LocalScale().x, 50, 0.01);
    int closes = 0;
    screen->SetHandler("close", [&] {
        ++closes;
        screen->RunHideGuiTweens();
        screen->AddTimer([] { States().PopState(); }, 0.5f);
        // Due at the same moment as the timer that pops the screen, so it must be dropped although
        // its time has come.
        screen->AddTimer([] { ADD_FAILURE() << "a popped screen's timer fired"; }, 0.5f);
    });

    Tap({200, 0});
    EXPECT_EQ(closes, 0) << "it is still above the window";
    Run(0.6f);
    Tap({200, 0});
    // The first tap has started the hiding, and a button that is hiding must not fire again.
    Tap({200, 0});
    EXPECT_EQ(closes, 1);
    // The hiding is over, but the 0.5 seconds of the timer aren't, so the screen still exists and
    // its end values can be read.
    Run(0.4f);
    EXPECT_EQ(button->LocalScale(), Vec2(0));
    EXPECT_EQ(title->color.a, 0) << "the blinker must not undo the fade";
    Run(0.2f);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(button);
    EXPECT_EQ(States().GetStatesCount(), 0);
}

TEST_F(StateStack, OnlyTheTopScreenGetsInputAndTime) {
    const Ref<Witness> field = States().PushState<Witness>();
    const Ref<ZoGameState> lower = PushScreen("  - {use: ui/round_button, name: button}");
    int clicks = 0, ticks = 0;
    On<Button>("button")->onClick.AddListener(*lower, [&] { ++clicks; });
    // Fires twice, 0.5 seconds apart. The run that follows uses up 0.3 of the first wait.
    lower->AddTimer([&] { ++ticks; }, 0.5f, 2);
    Run(0.3f);

    const Ref<Witness> top = States().PushState<Witness>();
    Tap({10, 20});
    PressKey(Key::Back);
    // Switches off the back key too: the second press below is missing from the list.
    top->DisableAllButtons();
    PressKey(Key::Back);
    Run(2);
    EXPECT_EQ(top->heard, (std::vector<std::string>{"down 10 20", "back"}));
    EXPECT_EQ(clicks + ticks, 0);

    States().PopState();
    // 0.3 seconds before the cover and 0.3 after it make 0.6, past the 0.5 needed. The 2 seconds
    // spent covered don't count.
    Run(0.3f);
    EXPECT_EQ(ticks, 1) << "it goes on where it was covered";
    Tap({0, 0});
    Run(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ticks, 2);
    States().PopState();
    // The bottom screen hears of the one directly above it, not of the third one pushed over that.
    EXPECT_EQ(field->heard, (std::vector<std::string>{"covered", "uncovered"}));
}

TEST_F(StateStack, APressThatAWidgetTakesNeverReachesTheState) {
    const Ref<Witness> field = States().PushState<Witness>();
    Spawn("Canvas:\nchildren: [{use: ui/round_button}]");
    Tap({0, 0});
    Tap({300, 100});
    EXPECT_EQ(field->heard, std::vector<std::string>{"down 300 100"});
}

TEST_F(StateStack, APressOutsideTheModalPanelIsTheBackKey) {
    const Ref<Witness> popup = States().PushState<Witness>();
    popup->modal = Spawn("use: ui/panel").GetComponent<SpriteRenderer>();
    Tap({200, 10});
    Tap({300, 10});
    // Both taps reach the state as presses. The first lies on the panel; the second lies beside it
    // and brings the back key as well.
    EXPECT_EQ(popup->heard, (std::vector<std::string>{"down 200 10", "down 300 10", "back"}));
}

TEST_F(StateStack, ASwipesSpeedIsThatOfItsEndAndAlwaysFinite) {
    const Ref<Witness> pages = States().PushState<Witness>();
    Press({-400, 0});
    // Holds still for a second first. A speed averaged over the whole swipe would be far below the
    // 10 units a frame at its end.
    Run(1);
    for (float x = -390; x <= 0; x += 10) MoveTo({x, 0});
    Release({10, 0});
    EXPECT_NEAR(pages->speedAtRelease.x, 10 / FRAME, 60);

    pages->OnMouseDown(0, 0);
    // No time passes between press and release, so distance over time would divide by zero; the
    // answer has to be 0.
    pages->OnMouseUp(50, 0);
    EXPECT_EQ(pages->speedAtRelease, Vec2(0));
}

TEST_F(StateStack, APathWithoutAStateAddsNothing) {
    EXPECT_FALSE(States().PushState("ui/panel"));
    EXPECT_FALSE(States().PushState("no/such/screen"));
    EXPECT_EQ(States().GetStatesCount(), 0);
    // Takes the expected error out of the log; the two refused paths leave one between them.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

TEST_F(StateStack, AShadeOutNeverPopsAScreenPushedOverIt) {
    const Ref<ShadeOutState> shade = States().PushState<ShadeOutState>();
    const Ref<Witness> popup = States().PushState<Witness>();
    // Gives the shade time to end while it is covered. It must not pop the popup in its own place.
    Run(1);
    ASSERT_TRUE(popup);
    States().PopState();
    // Once uncovered, it pops itself within a frame.
    RunFrames(1);
    EXPECT_FALSE(shade);
}

}  // namespace
}  // namespace varnock
