/*
 * Interrupts the camera's way between levels at many moments and checks that one fresh level is
 * left each time. A reference count of the level's objects, taken on entering, is compared after
 * each restart, so that remains of an abandoned try show up. The later tests fix the places at
 * which levels are built on the ground and in the sky, and the view in windows of different
 * shapes.
 */
#include "engine/core/display.h"
#include "engine/scene/scene.h"
#include "framework/states/zo_state_manager.h"
#include "play/archer/arrow_controller.h"
#include "play/ropes/bottle_ctrl.h"
#include "tests/support/field.h"

namespace varnock {
namespace {

class Scrolling : public Field {
protected:
    /// A round of two levels, at the start of its first.
    void EnterRound() {
        UseLevels({"levels/forest/first_cut", "levels/forest/high_gallows"});
        Enter();
        objectsOfAFreshLevel_ = CountObjects();
    }

    // Counts everything below the layer, not just bottles, so a stray object of any kind from an
    // old level changes the number.
    static int CountObjects() { return static_cast<int>(Play().layerHangmans->Subtree().size()); }

    void ShootAtLevel() { game->Shoot(StoredShots(Play().CurrentLevel())); }

    // The shared proof of a clean restart: first level, full arrows, one bottle, no score, and a
    // camera at rest on the level. Needs `EnterRound` to have run, since the object count is
    // compared with the one noted there.
    void ExpectFreshRound() {
        game->WaitForLevel();
        // Long enough for any timer or bottle of the abandoned try to make itself felt.
        game->Wait(3);
        ASSERT_TRUE(Play().IsLevelOpen());
        EXPECT_EQ(Play().CurrentLevel().Path(), "levels/forest/first_cut");
        EXPECT_EQ(CountObjects(), objectsOfAFreshLevel_);
        EXPECT_EQ(Play().bottlesToBroken, 1);
        EXPECT_EQ(Play().curArrowsCount, 5);
        EXPECT_THAT(game->Texts(), testing::Contains("0"));
        EXPECT_EQ(Vec2(Play().objectsCamera->Object().Position()), Vec2(Play().cameraOffset));
    }

private:
    int objectsOfAFreshLevel_ = 0;
};

TEST_F(Scrolling, RestartAtAnyMomentLeavesOneCleanLevel) {
    EnterRound();
    // From the shot through the bottle's fall and the scroll, then the same up to the end of the wait.
    for (const bool onLastLevel : {false, true}) {
        // Fourteen moments from 0.1 s to 4.78 s, so that the restart falls into different phases
        // of the fall, the wait and the scroll.
        for (float moment = 0.1f; moment < 4.9f; moment += 0.36f) {
            SCOPED_TRACE(fmt::format("{} s after the shot at level {}", moment, onLastLevel + 1));
            if (onLastLevel) {
                // Solving the first level brings the round to its last one, where the shot leads
                // to the result instead of another scroll.
                ASSERT_TRUE(game->Solve());
                game->WaitForLevel();
            }
            ShootAtLevel();
            game->Wait(moment);
            game->Tap("restart");
            ASSERT_NO_FATAL_FAILURE(ExpectFreshRound());
        }
    }
}

TEST_F(Scrolling, SoDoesLeavingThroughThePauseDialog) {
    EnterRound();
    const auto leaveAfter = [this](float moment) {
        game->Wait(moment);
        game->Back();
        game->Wait(0.4f);
        game->Tap("exit");
        ASSERT_TRUE(WaitForScreen("MainMenuState"));
        game->TapAt({});
        ExpectFreshRound();
    };
    for (float moment = 0.1f; moment < 4.9f; moment += 0.6f) {
        SCOPED_TRACE(moment);
        ShootAtLevel();
        ASSERT_NO_FATAL_FAILURE(leaveAfter(moment));

        // The same again with both levels solved, to leave during the wait for the result. The
        // moment is halved to fall within that wait.
        ASSERT_TRUE(game->Solve());
        game->WaitForLevel();
        ASSERT_TRUE(game->Solve());
        ASSERT_NO_FATAL_FAILURE(leaveAfter(moment / 2));

        game->Tap("restart");
        game->Wait(moment / 2);
        // The pause is opened and closed again at once, in the middle of the restart's scroll,
        // which still has to arrive.
        game->Back();
        game->Back();
        ASSERT_NO_FATAL_FAILURE(ExpectFreshRound());
    }
}

TEST_F(Scrolling, SoDoesInterruptingTheRestartsOwnScroll) {
    EnterRound();
    for (const float moment : {0.1f, 0.5f, 1.2f, 2.45f}) {
        SCOPED_TRACE(moment);
        for (const bool cancelled : {false, true}) {
            game->Tap("restart");
            game->Wait(moment);
            // Stops the scroll where it is, so the second restart begins with a camera stranded
            // between two levels.
            if (cancelled) Play().KillTweens();
            game->Tap("restart");
            ASSERT_NO_FATAL_FAILURE(ExpectFreshRound());
        }
        game->Tap("restart");
        game->Wait(moment);
        // Leaves the scene altogether in mid-scroll and comes back in by the round list; nothing
        // of the broken scroll may carry over.
        game->Tap("home");
        game->RunFrame();
        ASSERT_EQ(Scene::Name(), "MainScene");
        TapIntoRound(1);
        ASSERT_NO_FATAL_FAILURE(ExpectFreshRound());
    }
}

TEST_F(Scrolling, AShotRightAfterARestartOnTheWayToTheNextLevelCostsNoArrow) {
    EnterRound();
    // In the wait before the camera moves, and while it moves.
    for (const float moment : {0.f, 0.3f, 0.9f, 1.5f, 2.2f}) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(game->Solve());
        game->Wait(moment);
        game->Tap("restart");
        // No frame runs between the restart and this drag. The five arrows expected afterwards
        // show that the shot was not counted.
        game->Drag({}, {-200, -60});
        ASSERT_NO_FATAL_FAILURE(ExpectFreshRound());
    }
}

TEST_F(Scrolling, AScreenOverTheFieldHoldsTheWaitAndCostsNoArrow) {
    EnterRound();
    const auto coverFor = [&](float seconds) {
        // A bare state is enough, since what matters is only that the play state is no longer on
        // top.
        ZoStateManager::GetInstance()->PushState<ZoGameState>();
        game->Wait(seconds);
        ZoStateManager::GetInstance()->PopState();
    };
    ASSERT_TRUE(game->Solve());
    game->Wait(2);
    coverFor(3);
    EXPECT_TRUE(game->Solve());
    // Now the last level is solved and the result is due. If the five covered seconds counted
    // towards the wait, the result screen would be on top after two more, not `PlayState`.
    coverFor(5);
    game->Wait(2);
    EXPECT_EQ(TopScreen(), "PlayState");
}

TEST_F(Scrolling, LevelsTakeTheirPlacesOnTheGroundAndInTheSky) {
    const std::string ground = "levels/forest/first_cut";
    const std::string sky = "levels/forest/sky_island";
    UseLevels({ground, ground, ground, sky, sky, ground});
    Enter();
    // On the ground the places go from left to right. The first sky level is built straight above
    // the last ground level, at x = 2500, the next one moves left to 0, and the way down keeps
    // that x again.
    for (const Vec2 place : {Vec2(-2500, 0), {0, 0}, {2500, 0}, {2500, 1620}, {0, 1620}, {0, 0}}) {
        game->WaitForLevel();
        EXPECT_EQ(Vec2(Play().objectsCamera->Object().Position()), place);
        EXPECT_EQ(Play().groundParent->IsActiveSelf(), place.y == 0);
        ASSERT_TRUE(game->Solve());
    }
}

TEST_F(Scrolling, ARoundThatFollowsASkipInTheSkyStartsAtAFreePlaceUpThere) {
    UseLevels({"levels/forest/sky_island"});
    Enter();
    // The second scroll starts while the camera stands at x = -2500, so the new level takes the
    // other place at x = 0 and does not land on the old one.
    for (const Vec2 place : {Vec2(-2500, 1620), {0, 1620}}) {
        // As the win screen does after a skip, which has not parked the field.
        Play().ResetAndScrollToFirstLevel(false);
        game->WaitForLevel();
        EXPECT_EQ(Vec2(Play().objectsCamera->Object().Position()), place);
    }
}

TEST_F(Scrolling, AnyWindowShowsTheWholeLevelAndEveryButton) {
    EnterRound();
    for (const Vec2 window : {Vec2(1440, 1080), {2520, 1080}, {1280, 720}}) {
        Display::SetSize(window);
        game->RunFrame();
        // A little slack, so that a corner exactly on the window's edge does not fail through
        // rounding.
        const Rect view{Vec2(-0.5f), window + 0.5f};
        // The level fills 1920 x 1080 units around the camera's offset. In the 1440 x 1080 window
        // its width sets the scale, 0.75, and the view then reaches beyond the level at the top
        // and bottom.
        for (const Vec2 corner : {Vec2(-960, -540), Vec2(960, 540)})
            EXPECT_TRUE(
                view.Contains(Play().objectsCamera->WorldToScreen(Vec2(Play().cameraOffset) + corner)));
        // The camera draws over the entire window, with no bars at the sides.
        EXPECT_EQ(Play().objectsCamera->ViewportPixels(), (Rect{{}, window}));
        for (const char* button : {"pause", "home", "restart", "skip"}) EXPECT_TRUE(game->CanTap(button));
    }
}

}  // namespace
}  // namespace varnock
