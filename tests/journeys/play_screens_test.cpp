/*
 * Walks through the screens around a round and compares the stack of open states with what each
 * step should leave. Most tests go in by a button, leave by a button or the back key, and then
 * check that they are back where they started with a single untouched level. Others cut in at
 * awkward moments, such as during a slide, an aim or the wait before a result. One listens to the
 * mixed sound itself, to show that the switches of the title hold on the field.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "framework/buttons/zo_gui_object.h"
#include "play/ropes/bottle_ctrl.h"
#include "services/audio/audio_controller.h"
#include "tests/support/overlays.h"

namespace varnock {
namespace {

class PlayScreens : public Overlays {
protected:
    /// The first level stands alone under the camera, untouched, and can be won.
    void ExpectOneCleanLevel() {
        game->WaitForLevel();
        EXPECT_EQ(Screens(), Stack{});
        // Bottles left over from an earlier level would still be found under the layer but not in
        // `bottles`, so the two counts would differ.
        EXPECT_EQ(Play().layerHangmans->GetComponentsInChildren<BottleCtrl>().size(), Play().bottles.size());
        EXPECT_EQ(Play().bottlesToBroken, std::ssize(Play().bottles));
        EXPECT_EQ(Play().curArrowsCount, Play().maxArrowLimit);
        EXPECT_LT(
            glm::distance(Vec2(Play().objectsCamera->Object().LocalPosition()), Vec2(Play().cameraOffset)),
            1);
    }
};

TEST_F(PlayScreens, EveryScreenOpensAndIsLeftByItsButtonAndByTheBackKey) {
    // `opened` holds the states that `in` puts on top of those already there, lowest first. `out`
    // is the button that leads back.
    struct Trip {
        std::string in, out;
        Stack opened;
    };
    StartAtMainMenu();
    const auto travel = [this](std::initializer_list<Trip> trips) {
        const Stack home = Screens();
        for (const Trip& trip : trips) {
            for (const std::string& out : {trip.out, std::string("<")}) {
                SCOPED_TRACE(trip.in + ", " + out);
                Visit({trip.in});
                const Stack screens = Screens();
                ASSERT_EQ(Stack(screens.begin() + std::ssize(home), screens.end()), trip.opened);
                Visit({out});
                ASSERT_EQ(Screens(), home);
            }
        }
    };
    // On the main menu the back key opens the quit dialog, and pressed again it closes it. The
    // shop puts up two states at once, itself and the page inside it.
    travel({{"<", "no", {"QuitState"}},
            {"options", "back", {"OptionsState"}},
            {"hats", "back", {"SelectHatState"}},
            {"shop", "back", {"ShopState", "SkinsState"}}});
    // Leaving the shop from its upgrades makes it open on that page the next time.
    Visit({"shop", "upgrades", "back"});
    travel({{"shop", "back", {"ShopState", "UpgradesState"}}});
    Visit({"options"});
    travel({{"credits", "back", {"CreditsState"}}});
    Visit({"<", "hats"});
    // The drag is held while the list settles, so that the locked hat stays in view; the release
    // comes only then.
    game->Drag({}, {-200, 0}, true);
    Settle();
    game->Release();
    travel({{"lock", "close", {"CharacterDescriptionState"}}});
    Visit({"<", "photo"});
    EXPECT_TRUE(Heard("sound/photo"));
    EXPECT_EQ(Screens(), Stack{"MainMenuState"});

    // The press that leaves the menu is the one that aims.
    game->Drag({}, {-100, 200});
    EXPECT_EQ(Play().curArrowsCount, Play().maxArrowLimit - 1);
    travel({{"pause", "continue", {"PauseState"}}});

    // The first back key opens the pause, `exit` leads to the main menu, and the second back key
    // asks whether to quit.
    Visit({"<", "exit", "<"});
    game->Tap("yes");
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(PlayScreens, SoundAndMusicSwitchedOffAtTheTitleAreOffOverTheFieldToo) {
    using Mavo::AudioController;
    InAnEarlierRun([&] { Go({"settings", "music_on", "sound_on"}); });
    Launch();
    // The mix itself, as a player would hear it.
    AudioDevice::OpenLoopback();
    // The peak over all frames since this point, never reset. A zero further down therefore means
    // silence on the whole way, and the later check needs just one audible sample.
    float loudest = 0;
    Entity ear;
    // Takes one frame's length of sound after each frame, so that the listening keeps step with
    // the game.
    game->afterFrame.Connect(ear, [&] {
        for (const float sample : AudioDevice::Listen(1 / Driver::Options{}.framesPerSecond))
            loudest = std::max(loudest, std::abs(sample));
    });
    ReachMainMenu();
    Visit({"challenges", "<", "photo", "options", "credits", "back"});
    EXPECT_EQ(loudest, 0) << testing::PrintToString(sounds);
    // Both icons exist all the time, and the renderer that is enabled tells which one shows.
    const auto soundIcon = [](const char* look) { return Scene::Find(look)->GetComponent<SpriteRenderer>(); };
    EXPECT_TRUE(soundIcon("icon_off")->IsEnabled());
    EXPECT_FALSE(soundIcon("icon_on")->IsEnabled());

    // On, off and on again here: the sound is back, and the music stays off as it was set.
    Visit({"sound", "sound", "sound"});
    EXPECT_EQ(AudioController::GetSoundVolume(), 1);
    EXPECT_TRUE(soundIcon("icon_on")->IsEnabled());
    Visit({"credits", "back", "back"});
    EXPECT_GT(loudest, 0.01f);
    EXPECT_FALSE(Heard("sound/music"));
}

TEST_F(PlayScreens, TheTutorialRunsByItselfAndLeadsIntoTheRound) {
    Launch();
    TapIntoRound(1);
    // The tutorial is closed once by its button and once by a press beside the panel, and either
    // way has to lead into a clean level.
    for (const bool byButton : {true, false}) {
        Visit({"<", "exit", "options", "tutorial"});
        ASSERT_EQ(Screens(), Stack{"TutorialAnimationState"});
        // A press in the middle of the panel does not close it, and the two scenes follow each
        // other without further input.
        game->TapAt({});
        game->Wait(3.5f);
        EXPECT_TRUE(Scene::Find("freed")->IsActiveInHierarchy());
        game->Wait(3);
        EXPECT_TRUE(Scene::Find("hanging")->IsActiveInHierarchy());
        // Neither the back key nor a press beside the panel closes it while its button is shut.
        auto& button = *Scene::Find("continue")->GetComponent<ZoGuiObject>();
        button.inputEnabled = false;
        game->Back();
        game->TapAt({450, 0});
        game->Wait(1);
        ASSERT_EQ(Screens(), Stack{"TutorialAnimationState"});
        button.inputEnabled = true;
        byButton ? game->Tap("continue") : game->TapAt({450, 0});
        ExpectOneCleanLevel();
    }
    EXPECT_TRUE(game->Solve());
}

TEST_F(PlayScreens, TheNoviceHintReturnsAfterAMissButNotAfterAHit) {
    const auto hinted = [this] {
        game->RunFrame();
        return Shows("Pull back, aim and let go!");
    };
    Enter();
    // A pull of 9 units is too short to shoot, so the hint stays.
    game->Drag({}, {-9, 0});
    EXPECT_TRUE(hinted());
    game->Drag({}, {-100, 100}, true);
    EXPECT_FALSE(hinted());
    game->Release();
    EXPECT_TRUE(game->WaitUntil(hinted, 10));

    // Solving the level means that a shot has hit. From then on a miss no longer brings the hint
    // back, not even in a new try.
    ASSERT_TRUE(game->Solve());
    ASSERT_TRUE(WaitForScreen("WinState"));
    Settle();
    Visit({"restart"});
    Fire({-100, 100});
    EXPECT_FALSE(game->WaitUntil(hinted, 5));
}

TEST_F(PlayScreens, ImpatientInputDuringASlideClosesOnlyWhatWasOpen) {
    StartAtMainMenu();
    for (const std::string screen : {"options", "hats", "shop"}) {
        Visit({screen});
        // Noted while the screen is at rest. Later these places are pressed while the screen is
        // still moving, when its buttons may not be there yet.
        const std::vector<Driver::Pressable> buttons = game->Buttons();
        Visit({"<"});
        // From the start of the way in until it is at rest.
        for (const float delay : {0.0f, 0.3f, 0.7f, 1.5f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", screen, delay));
            game->Tap(screen);
            game->Wait(delay);
            for (int press = 0; TopScreen() != "MainMenuState"; ++press) {
                ASSERT_LT(press, 100);
                game->Back();
                // The back key may just have closed the screen, and a press would then land on the
                // main menu and open something new. That is why the top state is looked at again
                // first.
                if (TopScreen() != "MainMenuState") game->Press(buttons[press % buttons.size()].at);
                game->Release();
            }
            Settle();
            ASSERT_EQ(Screens(), Stack{"MainMenuState"});
        }
    }
    game->TapAt({});
    ExpectOneCleanLevel();
}

TEST_F(PlayScreens, APauseDropsTheAimThatItInterrupts) {
    Enter();
    game->Drag({}, {-150, -50}, true);
    // Opens the pause and closes it again with the button still held down. The release that
    // follows must not shoot, so the count of arrows stays full.
    Visit({"<", "<"});
    EXPECT_FALSE(Draws("aim/dot"));
    game->Release();
    EXPECT_EQ(Play().curArrowsCount, Play().maxArrowLimit);
}

TEST_F(PlayScreens, APauseInTheWaitAtTheRoundsEndHoldsTheResultBack) {
    Enter();
    // Called with the round decided but its result not shown yet. The pause has to come up alone,
    // and the result follows only once it is closed.
    const auto pauseAndGoOnTo = [this](const std::string& result) {
        ASSERT_EQ(Play().gameplayState, PlayState::GamePlayState::WAIT_LOSE_OR_WIN);
        Visit({"<"});
        EXPECT_EQ(Screens(), Stack{"PauseState"});
        Visit({"<"});
        Settle();
        EXPECT_EQ(Screens(), Stack{result});
        Visit({"restart"});
        ExpectOneCleanLevel();
    };
    ASSERT_TRUE(game->Solve());
    pauseAndGoOnTo("WinState");
    EXPECT_EQ(Coins(), 30);

    while (Play().curArrowsCount > 0) Fire({-100, 200});
    // The last arrow may still be in flight when the count reaches zero; the round is decided when
    // the level is no longer open.
    game->WaitUntil([] { return !Play().IsLevelOpen(); }, 15);
    pauseAndGoOnTo("LoseState");
}

}  // namespace
}  // namespace varnock
