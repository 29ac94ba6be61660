/*
 * Tries single parts of a level on the test stage: level data, tracks, wheels, ropes, camera shake
 * and camera size. A test spawns objects from a short YAML text, lets the stage run for some
 * frames or seconds and then looks at positions, rotations or active flags. Spawned objects remain
 * on the stage within a test, so later loop passes run beside the earlier ones.
 */
#include <gmock/gmock.h>

#include "engine/core/display.h"
#include "engine/draw/camera.h"
#include "engine/physics/joint.h"
#include "engine/templates/settings.h"
#include "play/camera/shake_camera.h"
#include "play/levels/levels_data.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

using FieldParts = Stage;

TEST_F(FieldParts, AWorldGivesItsRoundsBudgetsAndThemes) {
    // Each level is named after the number it gets as its dificulty, which GetLevels adds up as
    // arrows: the first round holds of_1 to of_3 and yields 1 + 2 + 3 = 6.
    for (int arrows : {1, 2, 3})
        AddContent(fmt::format("levels/of_{}.yaml", arrows),
                   fmt::format("{{use: kit/level, with: {{dificulty: {}}}}}", arrows));
    LevelsData data;
    ReadSetting(data.ChapterInfo_1,
                Node::Parse("{ThemeType: [ELF_1, ELF_2, ELF_3], Rounds: ['levels/of_{1..3}', [levels/of_2]]}",
                            "test"),
                nullptr);

    int arrows = 0;
    bool isLast = true;
    EXPECT_EQ(data.GetLevels(GameMode::FOREST, 0, arrows, isLast)->size(), 3u);
    EXPECT_EQ(std::pair(arrows, isLast), std::pair(6, false));
    // CHALLENGE has no chapter here. The call logs that and answers from the chapter filled above.
    EXPECT_EQ(data.GetLevels(GameMode::CHALLENGE, 1, arrows, isLast)->size(), 1u);
    EXPECT_EQ(std::pair(arrows, isLast), std::pair(2, true));
    // Past the last round the out values are reset too: arrows goes from 2 to 0 and isLast from
    // true to false.
    EXPECT_EQ(data.GetLevels(GameMode::FOREST, 2, arrows, isLast), nullptr);
    EXPECT_EQ(std::pair(arrows, isLast), std::pair(0, false));
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre("chapter is null: CHALLENGE", "round chaptes set error !!"));

    using enum ThemeType;
    // A theme lasts 60 rounds and the three repeat, so round 180 starts again with the first.
    for (const auto& [round, theme] : {std::pair(59, ELF_1), {60, ELF_2}, {179, ELF_3}, {180, ELF_1}})
        EXPECT_EQ(data.ChapterInfo_1.GetThemeType(round), theme);
}

TEST_F(FieldParts, AMoverStaysOnItsTrackHoweverFastAndByEitherDrive) {
    for (const bool byVelocity : {true, false}) {
        GameObject& track = Spawn(fmt::format(
            "{{use: kit/track, with: {{length: 400, speed: 330}}, TrackEditor: {{isPhysicsMove: {}}}}}",
            byVelocity));
        std::vector<float> places;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames(1);
            places.push_back(track.Find("mover")->Position().x);
        }
        // The two drives start differently: after eleven frames the velocity-driven mover is still
        // left of the centre, the other is not.
        EXPECT_EQ(places[10] < 0, byVelocity);
        // The track spans 400 around the origin. Being near both ends shows that the mover gets
        // there and does not overshoot.
        EXPECT_NEAR(std::ranges::min(places), -200, 8);
        EXPECT_NEAR(std::ranges::max(places), 200, 8);
    }
}

TEST_F(FieldParts, AMirroredWheelTurnsTheOtherWay) {
    for (const int side : {1, -1}) {
        // The mirrored wheel stands at x = -500, clear of the first one, which is still there.
        GameObject& wheel = Spawn(
            fmt::format("{{use: kit/wheel, with: {{x: {}, speed: 60}}, scale: [{}, 1]}}", side * 500, side));
        Run(1);
        EXPECT_NEAR(wheel.Find("rotor")->Rotation(), side * 60, 3);
    }
}

TEST_F(FieldParts, ALaidRopeHoldsItsLoadAndFadesWhenThatIsGone) {
    GameObject& level = Spawn(R"(
        children:
          - {use: kit/laid_rope, with: {length: 180, to: load}}
          - {name: load, position: [0, -200], Rigidbody2D: {}, CircleCollider2D: {radius: 20}})");
    Run(1);
    EXPECT_NEAR(level.Find("load")->Position().y, -200, 3);
    // Without this check the last loop could pass on links that had never been active.
    EXPECT_TRUE(level.Find("link_0")->IsActiveSelf());
    level.Find("load")->Destroy();
    Run(0.6f);
    for (const Ref<GameObject>& link : level.Find("laid_rope")->Children())
        EXPECT_FALSE(link->IsActiveSelf());
}

TEST_F(FieldParts, AShakeDiesDownAndEndsWhereItBegan) {
    GameObject& shaken = Spawn("{position: [5, 0], ShakeCamera: {positionShake: [60, 0]}}");
    // One swing takes 12 frames and peaks at its third, each peak 10 lower than the one before.
    // After six swings the loop ends at frame 72.
    for (const float peak : {60, 50, 40, 30, 20, 10}) {
        RunFrames(3);
        EXPECT_NEAR(shaken.Position().x, 5 + peak, 0.5f);
        RunFrames(9);
    }
    RunFrames(3);
    // Exact equality, because a remainder would shift the object a little with each shake.
    EXPECT_EQ(shaken.Position().x, 5);
    EXPECT_FALSE(shaken.GetComponent<ShakeCamera>()->IsEnabled());
}

TEST_F(FieldParts, CamerasWidenForATallScreen) {
    // The size is set before the cameras exist, so their first frame already sees the tall screen.
    Display::SetSize({1080, 2400});
    const Ref<Camera> flat = Spawn("{Camera: {orthographicSize: 5}, CameraSize: {}}").GetComponent<Camera>();
    const Ref<Camera> deep = Spawn("{Camera: {fieldOfView: 40}, CameraAdjust: {}}").GetComponent<Camera>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(flat->orthographicSize, 12);
    EXPECT_FLOAT_EQ(deep->fieldOfView, 50);
}

}  // namespace
}  // namespace varnock
