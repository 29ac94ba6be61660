/*
 * Plays short rounds by pulling the bow and checks what comes of them: the flight, the arrows
 * spent, the score, the sounds and the archer's mood. A test names its level with UseLevels, calls
 * Enter to begin the round, and then moves it on with Drag, Fire, Wait or RunFrame before it reads
 * the state through Play(). A pull is measured from where the press began, and the arrow flies the
 * opposite way, so a drag to the left shoots to the right.
 */
#include "engine/scene/scene.h"
#include "framework/utils.h"
#include "play/aim/trajectory.h"
#include "play/archer/arrow_controller.h"
#include "play/archer/character_ctrl.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/ropes/rope_creator.h"
#include "screens/shell/game_manager.h"
#include "tests/support/field.h"

namespace varnock {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using Shooting = Field;

// A bottle far up on the left that the shots below are not aimed at. It goes on hanging, so no
// round is won while a test is still checking it.
const std::string OUT_OF_REACH = "{use: kit/bottle, with: {x: -880, y: 380, rope: 20}}";

TEST_F(Shooting, TheArrowFollowsTheDotsWithItsNoseAhead) {
    UseLevels({LevelOf(OUT_OF_REACH, 0)});
    Enter();
    // The flat shot to the left heads through 180 degrees at the top of its arc.
    for (const Vec2 drag : {Vec2(-200, -110), Vec2(150, -12), Vec2(-30, -60), Vec2(40, -130)}) {
        SCOPED_TRACE(fmt::format("drag {} {}", drag.x, drag.y));
        game->Wait(0.3f);
        // The last argument leaves the finger down. The dots belong to the pull, so their places
        // are copied before Release lets the arrow go.
        game->Drag({}, drag, true);
        std::vector<Vec2> dots;
        for (const auto& dot : Scene::FindComponent<Trajectory>()->Points()) dots.push_back(PlaceOf(*dot));
        game->Release();

        const Ref<ArrowController> arrow = Play().arrows.back();
        // A dot that the arrow never comes near keeps its 1000 and fails the check at the end, so
        // a flight that stops short of the dots cannot pass.
        std::vector<float> misses(dots.size(), 1000);
        for (int frame = 0; frame < 60 && arrow && !arrow->WasAnyContact() && !arrow->IsStickIn(); ++frame) {
            EXPECT_LT(std::abs(DeltaAngle(arrow->Object().Rotation(), AngleOf(arrow->body->Velocity()))), 10);
            const Vec3 from(PlaceOf(*arrow), 0);
            game->RunFrame();
            // The arrow can vanish during the frame, which empties the Ref, so it is tested again
            // before its place is read.
            if (!arrow) break;
            const Vec3 to(PlaceOf(*arrow), 0);
            // Distance is taken to the path of the frame and not to its ends: if the arrow moves
            // 30 units, a dot midway lies 15 from both ends, over the limit of 10, yet 0 from the
            // segment.
            for (std::size_t dot = 0; dot < dots.size() && from != to; ++dot)
                misses[dot] = std::min(misses[dot], Utils::DistancePointToSegment({dots[dot], 0}, from, to));
        }
        EXPECT_THAT(misses, testing::Each(testing::Lt(10)));
    }
}

TEST_F(Shooting, OnlyARealDrawOutsideTheCooldownSpendsAnArrow) {
    UseLevels({LevelOf(OUT_OF_REACH)});
    Enter();
    // One unit short of 50 does not shoot, while the pull of 51 below does.
    game->Drag({}, {-49, 0});
    // About 300 units long, so it is the place of the press that stops it and not the length.
    game->Drag({-450, 465}, {-200, 300});  // It begins on the pause button.
    EXPECT_EQ(Play().curArrowsCount, 4);

    // The speed is 30 times the power but does not grow in step with the pull: 51 units give about
    // 505 and 300 units give 1800.
    for (const auto& [length, power] : {std::pair(51.0f, 16.83f), {120, 32.62f}, {300, 60}})
        EXPECT_NEAR(glm::length(Fire({-length, 0})->body->Velocity()), power * 30, 1);
    // Comes right after the third shot, inside the cooldown, so of the 4 arrows 4 - 3 = 1 is still
    // there.
    game->Drag({}, {-200, 0});
    EXPECT_EQ(Play().curArrowsCount, 1);

    Fire({-200, 0});
    // Lets the cooldown pass, so the next drag fails for want of an arrow and the count stays at 0
    // instead of going below it.
    game->Wait(0.3f);
    game->Drag({}, {-200, 0});
    EXPECT_EQ(Play().curArrowsCount, 0);
}

TEST_F(Shooting, APullWhoseReleaseIsLostEndsUnshotAndTheNextPressAimsAfresh) {
    UseLevels({LevelOf(OUT_OF_REACH)});
    Enter();
    // A release is lost when the window is hidden mid-pull; without that, a second press says the same.
    const struct {
        bool hidden;
        // Where the second drag, begun at x = 300, ends. 300 is no pull and 100 is a pull of 200
        // to the left. Measured from the lost press at 0 they would be pulls of 300 and 100 to the
        // right, so the first would shoot and the second would fly left.
        Vec2 nextTo;
        bool shoots;
    } cases[] = {
        {true, {300, 0}, false}, {true, {100, 0}, true}, {false, {300, 0}, false}, {false, {100, 0}, true}};
    for (const auto& [hidden, nextTo, shoots] : cases) {
        SCOPED_TRACE(fmt::format("hidden {}, then a drag from 300 to {}", hidden, nextTo.x));
        game->Wait(0.3f);
        // The arrows are not refilled between the cases, so each case compares with its own start.
        const int arrowsBefore = Play().curArrowsCount;
        game->Drag({}, {-200, 0}, true);
        if (hidden) {
            RunDriveLine(*game, "hide");
            game->Wait(1);
            EXPECT_FALSE(Play().isCurPointDown());
            RunDriveLine(*game, "show");
        }
        game->Drag({300, 0}, nextTo);
        EXPECT_EQ(Play().curArrowsCount, arrowsBefore - (shoots ? 1 : 0));
        // Pulled to the left from the new press, so it flies to the right.
        if (shoots) {
            EXPECT_GT(Play().arrows.back()->body->Velocity().x, 0);
        }
    }
}

TEST_F(Shooting, OneArrowThroughThreeRopesScoresOneTwoAndThree) {
    UseLevels({"levels/forest/three_in_a_row"});
    Enter();
    game->Shoot(StoredShots(Play().CurrentLevel()));
    std::vector<int> scores;
    // The score is read as each bottle comes free. A wait that runs out is not reported here, but
    // it leaves a stale score in the list.
    for (int hanging = 2; hanging >= 0; --hanging) {
        game->WaitUntil([&] { return Play().bottlesToFree == hanging; }, 2);
        scores.push_back(Play().score);
    }
    // The cuts are worth 1, 2 and 3, which add up to 1, 1 + 2 = 3 and 3 + 3 = 6.
    EXPECT_THAT(scores, ElementsAre(1, 3, 6));
    game->Wait(0.5f);
    EXPECT_THAT(game->Texts(), IsSupersetOf({"COMBO2", "COMBO3", "6"}));
    EXPECT_EQ(Scene::FindComponent<CharacterCtrl>()->CurrentMood(), Mood::Happy);
    EXPECT_THAT(sounds, Contains("sound/good_man"));
}

TEST_F(Shooting, ArrowsStickInWoodAndGroundAndRingOffBrick) {
    UseLevels(
        {LevelOf(OUT_OF_REACH + ", {use: kit/post, with: {x: 400}}, {use: kit/brick, with: {x: -500}}", 0)});
    Enter();
    const struct {
        Vec2 drag;
        bool sticks;
        std::string sound;
    } shots[] = {{{-220, 0}, true, "sound/stick_in_wood"},
                 {{-170, 130}, true, "sound/stick_in_terra"},
                 {{220, 0}, false, "sound/rebound"},
                 {{-55, -10}, false, ""}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.sound);
        // Without this, a sound of an earlier shot could satisfy the check of a later one.
        sounds.clear();
        const Ref<ArrowController> arrow = Fire(shot.drag);
        game->WaitUntil([&] { return arrow->IsStickIn() || arrow->WasAnyContact(); }, 2);
        const Vec2 hit = PlaceOf(*arrow);
        game->Wait(0.3f);
        EXPECT_EQ(arrow->IsStickIn(), shot.sticks);
        // Exact equality is meant: a stuck arrow must not move at all in 0.3 seconds, and one that
        // bounced must have moved.
        EXPECT_EQ(PlaceOf(*arrow) == hit, shot.sticks);
        if (shot.sound.empty()) continue;
        EXPECT_THAT(sounds, Contains(shot.sound));
    }
}

TEST_F(Shooting, RopesHangCalmlyFromTheirHooks) {
    UseLevels(
        {LevelOf("{use: kit/beam, name: beam, with: {y: 300}}, "
                 "{use: kit/bottle, with: {x: -100, y: 300, rope: 60, from: beam}}, "
                 "{use: kit/bottle, with: {x: 100, y: 300, rope: 500, from: beam}}")});
    Enter();
    for (int frame = 0; frame < 600; ++frame) {
        game->RunFrame();
        for (const Ref<BottleCtrl>& bottle : Play().bottles) {
            // The two bottles are told apart by their ropes: a rope of 60 has 6 segments of 10
            // units, the one of 500 has 50.
            const Vec2 hook(bottle->ropeSegments == 6 ? -100 : 100, 300);
            // The last segment is the one at the hook, and its upper end lies 5 above its middle.
            // Taking off the camera offset gives level coordinates.
            const Vec2 top = bottle->rope.back()->WorldPose().ToWorld({0, 5}) - Vec2(Play().cameraOffset);
            ASSERT_LT(glm::distance(top, hook), 2);
            ASSERT_NEAR(PlaceOf(*bottle).x, hook.x, 25);
            // The bottle's middle hangs 50 below the rope: 300 - 60 - 50 = 190 for the short rope
            // and 300 - 500 - 50 = -250 for the long one.
            ASSERT_NEAR(PlaceOf(*bottle).y, hook.y - bottle->ropeSegments * 10 - 50, 10);
            for (const Ref<GameObject>& segment : bottle->rope) ASSERT_NEAR(segment->Rotation(), 0, 12);
        }
    }
}

TEST_F(Shooting, CuttingDownAnAnvilScoresNothingAndLeavesAStump) {
    UseLevels({LevelOf(OUT_OF_REACH + ", {use: kit/anvil, with: {x: -200, y: 100, rope: 250}}")});
    Enter();
    const Ref<RopeCreator> anvil = Scene::FindComponent<RopeCreator>();
    Fire({-180, -125});
    game->Wait(2);
    EXPECT_TRUE(anvil->IsFree());
    EXPECT_LT(PlaceOf(*anvil).y, -330);
    // The front of the rope is the end at the anvil and goes with it; the back stays on the hook
    // as the stump.
    EXPECT_FALSE(anvil->rope.front());
    EXPECT_TRUE(anvil->rope.back());
    EXPECT_EQ(Play().score, 0);
}

TEST_F(Shooting, AnArrowThatRidesOnAMoverDoesNotHoldOffTheLoss) {
    UseLevels(
        {LevelOf(OUT_OF_REACH + ", {use: kit/track, with: {x: -300, y: -380, length: 200, speed: 15}, "
                                "override: {mover: {BoxCollider2D: {size: [1200, 20], friction: 1}}}}")});
    Enter();
    // Ends up as the last arrow of the round, the one that the loss could be waiting for.
    Ref<ArrowController> last;
    while (Play().curArrowsCount > 0) last = Fire({-55, -10});
    ASSERT_TRUE(game->WaitUntil([] { return !Play().IsLevelOpen(); }, 10));
    EXPECT_FALSE(last->IsStickIn());
    // The arrow is neither stuck nor at rest when the level closes, so the loss cannot have come
    // from its stopping.
    EXPECT_NE(last->body->Velocity(), Vec2(0));
    EXPECT_EQ(Play().gameplayState, PlayState::GamePlayState::WAIT_LOSE_OR_WIN);
    EXPECT_EQ(Scene::FindComponent<CharacterCtrl>()->CurrentMood(), Mood::Negative);
}

TEST_F(Shooting, TheArchersVoiceIsGivenBackWhenTheRoundIsLeft) {
    UseLevels({LevelOf(OUT_OF_REACH)});
    Enter();
    const auto voices = [] {
        return std::ranges::count_if(Scene::Top().Subtree(), [](const Ref<GameObject>& object) {
            return object->name.starts_with("CustomAudioSource");
        });
    };
    // Leaving for the title screen is no change of scene that audio hears of.
    for (int visit = 0; visit < 3; ++visit) {
        if (visit > 0) TapIntoRound(1), game->WaitForLevel();
        // An angry sound left from the visit before would end the wait below at once, before this
        // round's voice has begun.
        sounds.clear();
        Fire({-55, -10});
        ASSERT_TRUE(game->WaitUntil(
            [&] {
                return std::ranges::any_of(sounds,
                                           [](auto& clip) { return clip.starts_with("sound/angry"); });
            },
            5));
        GameManager::Instance().BackMain();
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("play"); }, 5));
    }
    // Three rounds each made the archer speak; a source not given back would leave more than one
    // here.
    EXPECT_EQ(voices(), 1);
}

}  // namespace
}  // namespace varnock
