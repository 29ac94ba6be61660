/*
 * Plays small levels with real shots and checks how targets, creatures, props and the doll
 * respond. Open writes the level into a temporary overlay, opens it through LevelRange and records
 * each sound that starts. Each test runs plain and mirrored; coordinates are given as written, and
 * Side(), ShootAt and Place convert them. Tests then wait in game time and read the play state,
 * the things left in the level, and the sounds.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "play/archer/arrow_controller.h"
#include "play/hangman/hangman_controller.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "tests/support/log_capture.h"
#include "tools/levels/ballistics.h"
#include "tools/levels/level_range.h"

namespace varnock {
namespace {

using testing::Contains;
using testing::Not;

/// Real shots in small levels, once as they are written and once mirrored.
class FieldThings : public testing::TestWithParam<bool> {
protected:
    // Makes a logged error fail the test it occurred in, whatever that test looked at. The log is
    // still alive here, as members are destroyed after this body.
    ~FieldThings() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    /// An archer at x = -600 and these pieces.
    void Open(const std::string& pieces, bool ground = true) {
        // The file and the overlay have to be in place before the template is named, or
        // levels/test could not be found.
        std::filesystem::create_directories(folder.path / "levels");
        std::ofstream(folder.path / "levels/test.yaml") << fmt::format(
            "use: kit/level\nwith: {{ground: {}}}\nchildren: [{{use: kit/archer, with: {{x: -600}}}}, {}]",
            ground, pieces);
        Content::AddOverlay(folder.path);
        range.emplace(Template("levels/test"));
        AudioSource::started.Connect(
            listener, [this](const AudioSource& source) { sounds.push_back(source.clip.Path()); });
        Reopen();
    }

    // Starts the same level afresh. References taken before belong to the earlier run, so fetch
    // things again; the recorded sounds are kept.
    void Reopen() { range->Open({.mirrored = GetParam()}); }

    void ShootAt(Vec2 point, float thenWait = 1.5f) {
        // In the mirrored run (300, 80) goes in as (-300, 80), and the x of the resulting drag is
        // flipped back before the driver gets it.
        const Vec2 drag = StraightDragAt(point * Side()) * Side();
        range->TheDriver().Shoot({{.drag = drag, .wait = 0.3f}});
        Wait(thenWait);
    }

    void Wait(float seconds) { range->TheDriver().Wait(seconds); }
    static PlayState& Play() { return *PlayState::GetInstance(); }
    // Multiplying by this converts both ways, since applying -1 twice restores the number.
    static Vec2 Side() { return {GetParam() ? -1 : 1, 1}; }
    // Also finds inactive things. The result is empty once the thing has gone, which many checks
    // below rely on.
    static Ref<GameObject> Thing(const std::string& name) { return Play().layerHangmans->Find(name); }
    /// Where it is in the level as written.
    static Vec2 Place(const Ref<GameObject>& thing) {
        // The camera offset has to go before the flip. Tests that call CreateArrow do the reverse:
        // flip the point, then add the offset.
        return Vec2(thing->Position() - Play().cameraOffset) * Side();
    }
    // Counts from the first Open of the test on, across every Reopen.
    long Heard(const std::string& sound) const { return std::ranges::count(sounds, "sound/" + sound); }

    LogCapture log;
    TemporaryFolder folder;
    std::optional<LevelRange> range;
    Entity listener;
    std::vector<std::string> sounds;
};

INSTANTIATE_TEST_SUITE_P(, FieldThings, testing::Bool(),
                         [](const auto& info) { return info.param ? "Mirrored" : "Plain"; });

TEST_P(FieldThings, ACoinPaysOnceAndARainbowCoinDouble) {
    Open("{use: kit/star, position: [0, 0]}, {use: prefabs/coin_rainbow, tag: prize, position: [0, -300]}");
    const int before = GameData::Instance().GetCoins();
    ShootAt({0, 0});
    ShootAt({0, 0});
    // Two shots went at the same coin, yet it paid 1. The rainbow coin then adds 2, which makes 3
    // in all.
    EXPECT_EQ(GameData::Instance().GetCoins(), before + 1);
    ShootAt({0, -300}, 0.6f);
    EXPECT_EQ(GameData::Instance().GetCoins(), before + 3);
    EXPECT_THAT(range->TheDriver().Texts(), Contains("+2"));
}

TEST_P(FieldThings, BowBonusesFireFreeArrowsTheWayTheyFace) {
    Open(
        R"({use: kit/bonuses/one_bow, position: [-300, 200], rotation: 0}, {use: kit/bottle, with: {x: 100, y: 330, rope: 300}},
            {use: kit/bonuses/two_bows, position: [-350, -100], rotation: 90}, {use: kit/bonuses/three_bows, position: [-200, -330]},
            {use: kit/bottle, with: {x: 880, y: 380, rope: 60}})");
    // The bonus's free arrow has to cut the first bottle's rope. One bottle of two being left
    // shows that it flew the way the bonus faces.
    ShootAt({-300, 200}, 0.9f);
    EXPECT_EQ(Play().bottlesToFree, 1);
    for (const auto& [aim, fired] : {std::pair(Vec2(-350, -100), 2), {Vec2(-200, -330), 3}}) {
        Wait(6);
        // Counted after the long wait and right before the shot, so the difference is the archer's
        // own arrow plus those the bonus fires.
        const auto before = std::ssize(Play().arrows);
        ShootAt(aim, 0.3f);
        EXPECT_EQ(std::ssize(Play().arrows), before + 1 + fired);
    }
}

TEST_P(FieldThings, ASpinningBonusTurnsClockwiseAndTheMoveBonusFetchesTheArcher) {
    Open(
        "{use: kit/bonuses/one_bow, with: {spin: true}, position: [600, 300]}, {use: kit/bonuses/move_bow, "
        "position: [100, -200]}");
    const float before = Thing("one_bow")->Rotation();
    Wait(1);
    // Positive angles turn anticlockwise, so a clockwise 60 degrees per second is -60, and
    // mirroring reverses it. DeltaAngle keeps a step across the full circle from counting as a
    // jump.
    EXPECT_NEAR(DeltaAngle(before, Thing("one_bow")->Rotation()), -60 * Side().x, 1);
    ShootAt({100, -90}, 2);
    EXPECT_LT(glm::distance(Place(Thing("bow_player_root_0")), Vec2(100, -200)), 1);
}

TEST_P(FieldThings, EachShyCreatureCriesOnceAndLeaves) {
    Open(R"({use: kit/creatures/bird, position: [0, 300]}, {use: kit/creatures/raven, position: [0, 100]},
            {use: kit/creatures/frog, position: [0, -80]}, {use: kit/creatures/camel, position: [300, -412]})");
    for (const auto& [name, cry] :
         {std::pair("bird", "parrot"), {"raven", "raven_fly"}, {"frog", "frog"}, {"camel", "camel"}}) {
        // Taken before the shot, because the creature moves off and is later gone.
        const Vec2 start = Place(Thing(name));
        ShootAt(start + Vec2(0, 40), 0.9f);
        // In written coordinates the creature must not move right, so in the mirrored run it must
        // not move left.
        EXPECT_LE(Place(Thing(name)).x, start.x + 0.01f) << name;
        Wait(8);
        EXPECT_EQ(Heard(cry), 1) << name;
        EXPECT_FALSE(Thing(name)) << name;
    }
}

TEST_P(FieldThings, TheOthersFlinchForEachArrowAndStay) {
    Open(R"({use: kit/creatures/owl, position: [0, 250]}, {use: kit/creatures/lizard, position: [0, 50]},
            {use: kit/creatures/griffin, position: [0, -250]})");
    for (const char* name : {"owl", "lizard", "griffin"}) {
        const Vec2 start = Place(Thing(name));
        ShootAt(start + Vec2(0, 30));
        ShootAt(start + Vec2(0, 30));
        EXPECT_EQ(Heard(name), 2) << name;
        // Exact equality: flinching may not shift the creature even slightly.
        EXPECT_EQ(Place(Thing(name)), start) << name;
    }
}

TEST_P(FieldThings, ThornsCutRopesOnBothSidesAndScore) {
    Open(
        R"({use: kit/creatures/cactus, position: [300, 0]}, {use: kit/bottle, with: {x: 700, y: 100, rope: 80}},
            {use: kit/bottle, with: {x: 820, y: 100, rope: 80}}, {use: kit/bottle, with: {x: 50, y: 380, rope: 120}})");
    const int before = Play().score;
    ShootAt({300, 80}, 1.6f);
    EXPECT_EQ(Play().bottlesToFree, 0);
    // The points are written out cut by cut: 1 and 2 for the two bottles in a row on the right, 1
    // for the single one on the left.
    EXPECT_EQ(Play().score - before, 1 + 2 + 1);
}

TEST_P(FieldThings, AThornPassesTheArrowThatSetItOff) {
    Open(
        R"({use: kit/creatures/cactus, position: [300, 0]}, {use: kit/bottle, with: {x: 0, y: 200, rope: 200}})");
    // The arrow starts close to the cactus and flies right, which puts it between the cactus and
    // the rope on the left that the thorn has to reach. The velocity is only mirrored, as an
    // offset applies to places alone.
    Play().CreateArrow(Vec2(Play().cameraOffset) + Vec2(170, 58) * Side(), Vec2(1200, 0) * Side());
    Wait(0.8f);
    EXPECT_EQ(Play().bottlesToFree, 0);
}

TEST_P(FieldThings, SpentArrowsOnTheGroundDoNotCatchACutBottle) {
    Open("{use: kit/bottle, with: {x: 0, y: 0, rope: 200}}");
    // Two slow arrows come to rest on either side of the spot below the bottle, where it will land
    // after the cut.
    for (const float x : {-45.0f, 45.0f})
        Play().CreateArrow(Vec2(Play().cameraOffset) + Vec2(x, -390) * Side(), Vec2(10, 0) * Side());
    Wait(1);
    ShootAt({0, -100}, 3);
    EXPECT_EQ(Play().bottlesToFree, 0);
    EXPECT_EQ(Play().bottlesToBroken, 0);
}

TEST_P(FieldThings, PropsOnTheGroundOutlastTheWayDownFromTheSky) {
    Open("{use: kit/props/crate, position: [0, -366]}");
    Play().ScrollToNextLevel(Template("levels/desert/drifting_rocks"), true, false, {}, 0);
    Wait(2.5f);
    // Makes sure the old crate has gone, so the one found at the end can only belong to the newly
    // entered level.
    ASSERT_FALSE(Thing("crate"));
    Play().ScrollToNextLevel(Template("levels/test"), true, false, {}, 0);
    Wait(2.5f);
    EXPECT_TRUE(Thing("crate"));
}

TEST_P(FieldThings, AChainOfCratesGoesOffOnceEachWithItsOwnRadius) {
    // The crates stand 200 apart and set each other off, the switch crate included. The last has a
    // radius of 100, and "spared" stands 220 from it, so that crate survives only if the radius is
    // the last one's own.
    Open(
        R"({use: kit/props/tnt, name: first, position: [0, -366]}, {use: kit/props/switch_tnt, position: [200, -366]},
            {use: kit/props/tnt, with: {radius: 100}, position: [400, -366]}, {use: kit/props/crate, name: spared, position: [620, -366]},
            {use: kit/props/crate, name: smashed, position: [200, -274]}, {use: kit/props/plank, position: [-110, -399], with: {length: 100}})");
    ShootAt({-40, -345}, 0.8f);
    // Exactly three: a crate reached by two blasts must not go off twice.
    EXPECT_EQ(Heard("explosion"), 3);
    EXPECT_TRUE(Thing("spared") && !Thing("smashed"));
    EXPECT_GT(glm::distance(Place(Thing("plank")), Vec2(-110, -400)), 100);
    Wait(2);
    EXPECT_FALSE(Scene::Find("blast"));
}

TEST_P(FieldThings, ABarrelThatSharesTheBlastKeepsItsOwnRadius) {
    // The barrel's blast reaches 5 units, as the effect itself says, whatever the crate before it wrote.
    Open(
        R"({use: kit/props/tnt, with: {radius: 100}, position: [0, -366]},
            {use: kit/props/crate, name: barrel, position: [95, -366], DestoryByExplosion: {destroyEffect: prefabs/effects/blast}},
            {use: kit/props/crate, name: spared, position: [190, -366]})");
    // "spared" stands 95 from the barrel. Had the barrel taken over the first crate's radius of
    // 100, it would have been hit; the first crate itself is 190 away.
    ShootAt({-40, -345}, 0.8f);
    EXPECT_EQ(Heard("explosion"), 2);
    EXPECT_TRUE(!Thing("barrel") && Thing("spared"));
}

TEST_P(FieldThings, OnlyItsSwitchSetsOffASwitchCrate) {
    Open(
        R"({use: kit/props/switch_tnt, position: [0, -366]}, {use: kit/brick, with: {x: 500}}, {use: kit/beam, active: false},
            {use: kit/props/switch, position: [200, 100], rotation: 90,
             with: {destroys: brick, toggles: beam, calls: switch_tnt.InitiativeImpact}})");
    // An arrow straight into the crate does nothing, although a neighbour's blast does set one
    // off, as in the chain above.
    ShootAt({0, -366});
    EXPECT_EQ(Heard("explosion"), 0);
    ShootAt({160, 100});
    EXPECT_EQ(Heard("explosion"), 1);
    // The beam starts inactive, so being active now proves the toggle, while the missing brick
    // proves the destruction.
    EXPECT_TRUE(!Thing("brick") && Thing("beam")->IsActiveSelf());
}

TEST_P(FieldThings, GlassShattersAndSoftThingsHoldArrows) {
    Open(
        "{use: kit/props/glass, position: [-200, -366]}, {use: kit/creatures/scarecrow, position: [300, "
        "-412]}");
    ShootAt({-200, -366});
    // The pane must be gone and shards left in its place, so simply vanishing would not do.
    EXPECT_TRUE(!Thing("glass") && Thing("bottle_piece_3"));
    ShootAt({300, -240});
    // An arrow that went through would lie much lower, on the ground.
    EXPECT_NEAR(Place(Play().arrows.back()->Object()).y, -240, 30);
}

TEST_P(FieldThings, WaterSplashesTheDuckCapsizesAndTheRestKeepToTheirLevel) {
    Open(R"({use: kit/props/water}, {use: kit/creatures/duck, position: [200, 0]}, {use: kit/creatures/fish},
            {use: kit/creatures/shark})",
         false);
    // The shark waits inactive until something happens, and its place is checked only after the
    // duck was hit.
    EXPECT_FALSE(Thing("shark")->IsActiveSelf());
    ShootAt({200, -390}, 5);
    EXPECT_EQ(Heard("duck"), 1);
    EXPECT_EQ(Heard("water_splash"), 1);
    // The duck may roll over either way, and 180 and -180 are the same pose.
    EXPECT_NEAR(std::abs(Thing("duck")->Rotation()), 180, 1);
    EXPECT_LT(glm::distance(Place(Thing("shark")), Vec2(0, -450)), 10);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((Rect{{-520, -540}, {520, -430}}.Contains(Place(Thing("fish")))));
    EXPECT_NEAR(Place(Thing("surface")).x, 0, 1);
}

TEST_P(FieldThings, TheDollLosesHealthAndItsHatToArrowsAndIsSavedByACut) {
    // Chosen before the level opens, so that the doll is built wearing it.
    GameData::Instance().SetCurrentHat(3);
    Open("{use: kit/doll/doll, with: {rope: 250}, position: [0, 50]}");
    const auto doll = Thing("doll")->GetComponent<HangmanController>();
    const float before = doll->health;
    ShootAt(Place(doll->headBody->Object()) - Vec2(0, 5), 0.6f);
    EXPECT_LT(doll->health, before - 0.4f);
    // A hat that was knocked off hangs under the level's layer instead of under the doll.
    EXPECT_EQ(Thing("hat_3")->Parent(), Play().layerHangmans);

    Reopen();
    // Aims at the rope, and the long wait gives a doll that was wrongly still hurt time to die.
    ShootAt({0, 200}, 20);
    const auto saved = Thing("doll")->GetComponent<HangmanController>();
    EXPECT_TRUE(saved->IsSaved());
    EXPECT_EQ(Heard("die"), 0);
    // What stays on the hook is made lighter than a whole segment, as a bottle's is.
    std::vector<float> stump;
    for (const Ref<GameObject>& segment : saved->rope) {
        // Segments that are gone leave empty references in the rope.
        if (segment) stump.push_back(segment->GetComponent<Rigidbody2D>()->Mass());
    }
    // Each matches an empty list, so without this the two checks after it could pass on nothing.
    ASSERT_FALSE(stump.empty());
    EXPECT_THAT(stump, testing::Each(testing::AllOf(testing::Ge(0.05f), testing::Lt(0.2f))));
    EXPECT_THAT(stump, testing::Each(stump.front()));

    Reopen();
    // This time nobody shoots: the doll must die by itself within 16 seconds, and its soul appears
    // while the game is still deciding the outcome.
    EXPECT_TRUE(range->TheDriver().WaitUntil([] { return static_cast<bool>(Thing("soul")); }, 16));
    EXPECT_EQ(Play().gameplayState, PlayState::GamePlayState::WAIT_LOSE_OR_WIN);
}

}  // namespace
}  // namespace varnock
