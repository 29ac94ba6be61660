/*
 * Tests the physics through falls, ropes, joints and overlap queries, with results that can be
 * worked out from the numbers in the scenes. HangRope builds the chain that several tests share,
 * and TouchCounter is added to a body to record its contacts. Steps advances by single frames of
 * the fixed length where the number of steps matters, while other tests run for whole seconds.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/joint.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

struct TouchCounter : Component {
    int triggers = 0;
    int collisions = 0;
    float impact = 0;

    void OnTriggerEnter(const Contact&) override { ++triggers; }
    void OnCollisionEnter(const Contact& contact) override {
        ++collisions;
        // Only the last impact is kept, so it means something only along with a count of 1.
        impact = glm::length(contact.relativeVelocity);
    }
};

class Bodies : public Stage {
protected:
    /// A weight on a rope that hangs from the origin. The weight is the last child.
    GameObject& HangRope(int segments) {
        std::string yaml = "layer: rope\nchildren:\n";
        // The loop runs once more than there are segments; that last round makes the weight.
        // Child(segments) is therefore the weight, and Child(0) the top link.
        for (int index = 0; index <= segments; ++index) {
            // Link number index has its centre at -5 - 10 * index and its anchor 5 above that, so
            // the joints lie at 0, -10, -20 and so on, where one link ends and the next begins.
            // The first has no body to connect to and hangs from the world. The doubled braces
            // come out as single ones in the YAML.
            yaml += fmt::format(
                "  - {{name: s{}, position: [0, {}], Rigidbody2D: {}, BoxCollider2D: {{size: {}}},\n"
                "     HingeJoint2D: {{anchor: [0, 5], limits: [-20, 20], connectedBody: {}}}}}\n",
                index, -5 - 10 * index, index < segments ? "{mass: 0.2, inertiaScale: 20}" : "{mass: 1}",
                index < segments ? "[6, 10]" : "[52, 120], offset: [0, -55]",
                index > 0 ? fmt::format("s{}", index - 1) : "~");
        }
        return Spawn(yaml);
    }

    void Steps(int count) {
        for (int step = 0; step < count; ++step) engine->RunFrame(Time::FIXED_DELTA);
    }
};

TEST_F(Bodies, AFastTriggerNeverPassesThroughARopeUnnoticed) {
    HangRope(15);
    // The original is inactive, so each copy can be put in its place before it takes part.
    GameObject& original = Spawn(
        "{active: false, layer: arrow_head, Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {radius: 5, "
        "isTrigger: true}}");
    for (const float speed : {1200.0f, 1800.0f, 2400.0f}) {
        for (int phase = 0; phase < 48; ++phase) {
            GameObject& head = original.Copy();
            // Each phase starts one unit further left and lower. The steps thus meet the thin rope
            // at different points, and a gap between two steps cannot be missed by a lucky start.
            // From -30 to -77 the flight is always at the height of the links, above the weight.
            head.SetPosition(Vec2(-60 - phase, -30 - phase));
            head.SetActive(true);
            head.GetComponent<Rigidbody2D>()->SetVelocity({speed, 0});
            const auto& counter = head.AddComponent<TouchCounter>();
            Steps(6);
            EXPECT_GT(counter.triggers, 0) << speed << " " << phase;
            head.Destroy();
        }
    }
}

TEST_F(Bodies, ALongRopeHardlyStretches) {
    GameObject& rope = HangRope(30);
    rope.Child(30).GetComponent<Rigidbody2D>()->SetVelocity({30, 0});
    float longest = 0;
    for (int step = 0; step < 250; ++step) {
        Steps(1);
        longest = std::max(longest, glm::distance(rope.Child(0).Position(), rope.Child(30).Position()));
    }
    RecordProperty("length", std::to_string(longest));
    // At rest the two centres are 300 apart, from -5 to -305. The swing may add 2 percent, which
    // is 6.
    EXPECT_LT(longest, 300 * 1.02f);
}

TEST_F(Bodies, TheSameSeedGivesTheSameMotion) {
    const auto run = [&](int seed) {
        Random::Seed(seed);
        GameObject& rope = HangRope(12);
        rope.Child(12).GetComponent<Rigidbody2D>()->SetVelocity({Random::Range(100.0f, 400.0f), 0});
        Steps(100);
        const Vec3 end = rope.Child(12).Position();
        // The rope goes before the next run, so that each run begins without the last one's
        // bodies.
        rope.Destroy();
        return end;
    };
    EXPECT_EQ(run(7), run(7));
    // A different seed must change the result; otherwise the equality above would say nothing.
    EXPECT_NE(run(7), run(8));
}

TEST_F(Bodies, AForceActsForOneWholeStep) {
    const auto body = Spawn("Rigidbody2D: {mass: 2, gravityScale: 0}").GetComponent<Rigidbody2D>();
    body->AddForce({1000, 0});
    Steps(3);
    // If the force went on acting through the three steps, the speed would be three times as high.
    EXPECT_NEAR(body->Velocity().x, 1000 / 2 * Time::FIXED_DELTA, 0.001f);
}

TEST_F(Bodies, LayersAndIgnoredPairsDecideWhatLandsAndASleeperFallsWhenItsFloorGoes) {
    GameObject& floor = Spawn("{layer: ground, position: [0, -100], BoxCollider2D: {size: [2000, 20]}}");
    const auto drop = [&](int x, const char* layer) -> GameObject& {
        return Spawn(fmt::format(
            "{{layer: {}, position: [{}, 0], Rigidbody2D: , BoxCollider2D: {{size: 20}}}}", layer, x));
    };
    GameObject& crate = drop(0, "default");
    GameObject& bottle = drop(100, "bottle");
    GameObject& ghost = drop(200, "default");
    ghost.GetComponent<Collider2D>()->Ignore(*floor.GetComponent<Collider2D>());
    const auto& counter = crate.AddComponent<TouchCounter>();
    Run(2);

    // The floor's top is at -90 and the crate's half height is 10, so it rests at -80.
    EXPECT_NEAR(crate.Position().y, -80, 2);
    EXPECT_EQ(counter.collisions, 1);
    // Falling 80 under a gravity of 833.85 gives the square root of 2 * 833.85 * 80, about 365.
    EXPECT_NEAR(counter.impact, std::sqrt(2 * 833.85f * 80), 10);
    // The larger of the two heights is tested, so both the bottle and the ghost must have fallen
    // past the floor.
    EXPECT_LT(std::max(bottle.Position().y, ghost.Position().y), -500);
    EXPECT_TRUE(crate.GetComponent<Rigidbody2D>()->IsSleeping());
    // A sleeping body is not moved by the simulation, so losing its floor has to wake it.
    floor.Destroy();
    Run(1);
    EXPECT_LT(crate.Position().y, -200);
}

TEST_F(Bodies, AChildsColliderFollowsMirroringAndVanishesAtScaleZero) {
    GameObject& body = Spawn(
        "{Rigidbody2D: {type: Kinematic}, children: [{position: [100, 0], BoxCollider2D: {size: 20}}]}");
    EXPECT_EQ(Physics::OverlapPoint({100, 0})->AttachedBody(), body.GetComponent<Rigidbody2D>());
    body.SetLocalScale({-2, 2});
    EXPECT_FALSE(Physics::OverlapPoint({100, 0}));
    // Mirrored and doubled, the box is centred at -200 and reaches from -220 to -180. The point at
    // -215 is inside only if the size was scaled as well as the place.
    EXPECT_TRUE(Physics::OverlapPoint({-215, 0}));
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 185).size(), 1u);
    // The circle is the same, but a last argument of 0 lets no collider match.
    EXPECT_TRUE(Physics::OverlapCircle({0, 0}, 185, {0}).empty());
    body.SetLocalScale(0);
    EXPECT_TRUE(Physics::OverlapCircle({0, 0}, 500).empty());
}

TEST_F(Bodies, MotorsTurnLimitsHoldAndWeakJointsBreak) {
    const auto hang = [&](const char* joint) -> GameObject& {
        return Spawn(
            fmt::format("{{layer: rope, Rigidbody2D: , BoxCollider2D: {{size: [100, 10]}}, {}}}", joint));
    };
    GameObject& wheel = hang("HingeJoint2D: {motorSpeed: 90, motorTorque: 1e7}");
    GameObject& flap = hang("HingeJoint2D: {anchor: [-50, 0], limits: [-30, 0]}");
    GameObject& strong = hang("FixedJoint2D: {breakForce: 900}");
    GameObject& weak = hang("FixedJoint2D: {breakForce: 800}");
    Run(1);
    // One second at 90 degrees per second makes a quarter turn.
    EXPECT_NEAR(wheel.Rotation(), 90, 2);
    // Hinged at its left end, the flap swings down under its own weight until the lower limit
    // stops it.
    EXPECT_NEAR(flap.Rotation(), -30, 3);
    EXPECT_NEAR(strong.Position().y, 0, 1);
    // At the gravity above, a mass of 1 pulls with about 834, which lies between the two breaking
    // forces. The joint of 900 holds, and the one of 800 lets its body fall.
    EXPECT_LT(weak.Position().y, -300);
}

}  // namespace
}  // namespace varnock
