/*
 * Checks movement over time: easing curves, tweens, the animator and the limb solver. Apart from
 * the curves, which are plain functions, the tests set up objects, let a stated number of seconds
 * run and compare positions. The times are chosen so that each check falls in a known phase, such
 * as a delay, the middle of a move or the time after its end.
 */
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

using Motion = Stage;

TEST(Easing, KnownValuesAndNoJumps) {
    // Worked out by hand, these are 1 - 0.5^4 = 0.9375 and 4 * 0.25^3 = 0.0625. OutBack goes
    // beyond 1 before it settles, and OutBounce touches 0.75 at the top of its first rebound.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.09f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);
    // InOutBounce has to stay the last enumerator, or curves added after it are not checked.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (float time = 0; time < 1; time += 0.001f) {
            // A thousandth of the time may change the value by 0.05 at most. Steep curves pass,
            // but a break between two pieces of a curve does not.
            ASSERT_NEAR(Eased(Ease(ease), time), Eased(Ease(ease), time + 0.001f), 0.05f)
                << EnumName(Ease(ease));
        }
    }
}

TEST_F(Motion, ATweenReadsItsStartAfterTheDelayAndYoyosBack) {
    GameObject& object = GameObject::Create("");
    const Ref tween =
        Tween::LocalMoveX(object, 200, 1).SetDelay(1).SetEase(Ease::Linear).SetLoops(2, Tween::Loop::Yoyo);
    Run(0.5f);
    // This happens during the delay, so the move goes from 100 to 200 and is at 150 after 1.5
    // seconds. A start read on creation would be 0 and give 100 there.
    object.SetLocalX(100);
    Run(1);
    EXPECT_NEAR(object.LocalPosition().x, 150, 0.1f);
    // By now 3.1 seconds have passed. The delay and two loops take 3, so the tween is back at its
    // start and its reference is empty.
    Run(1.6f);
    EXPECT_EQ(object.LocalPosition().x, 100);
    EXPECT_FALSE(tween);
}

TEST_F(Motion, EndingATweenEarlyRunsOnlyTheCallbacksAskedFor) {
    using Callbacks = Tween::Callbacks;
    const auto end = [&](const std::function<void(GameObject & target, GameObject & owner)>& how) {
        GameObject& target = GameObject::Create("");
        GameObject& owner = GameObject::Create("");
        std::string calls;
        Tween::LocalMoveX(target, 7, 1)
            .SetDelay(1)
            .OnStart(owner, [&] { calls += "start "; })
            .OnComplete(owner, [&] { calls += "end "; });
        // The tween is still in its delay here, so it has neither started nor moved. Whatever the
        // result shows comes from this call or from the 3 seconds after it, which are enough for
        // the delay and the move.
        how(target, owner);
        Run(3);
        return fmt::format("{}{}", calls, target.LocalPosition().x);
    };
    EXPECT_EQ(end([](GameObject&, GameObject&) {}), "start end 7");
    EXPECT_EQ(end([](GameObject& target, GameObject&) { Tween::KillAll(target); }), "0");
    // The end of the owner stops the movement too, not just the callbacks: x stays at 0.
    EXPECT_EQ(end([](GameObject&, GameObject& owner) { owner.Destroy(); }), "0");
    EXPECT_EQ(end([](GameObject& target, GameObject&) { Tween::FinishAll(target, Callbacks::None); }), "7");
    EXPECT_EQ(end([](GameObject& target, GameObject&) { Tween::FinishAll(target, Callbacks::Completion); }),
              "end 7");
    // The start had not been reported yet, so asking for all callbacks brings it before the end.
    EXPECT_EQ(end([](GameObject& target, GameObject&) { Tween::FinishAll(target, Callbacks::All); }),
              "start end 7");
}

TEST_F(Motion, AnAnimatorBlendsFollowsTriggersAndRestoresWhatItLeaves) {
    GameObject& rig = Spawn(R"yaml(
        children: [{name: arm, position: [0, 3]}]
        Animator:
          start: aim
          parameters: {Blend: 25}
          states:
            low: {tracks: [{object: arm, property: x, keys: 0}]}
            high: {tracks: [{object: arm, property: x, keys: 80}]}
            aim: {blend: Blend, points: {low: 0, high: 100}}
            hop:
              length: 1
              tracks: [{object: arm, property: y, keys: [[0, 0], [1, 10]]}]
              events: [{time: 1, call: Play(high)}]
          transitions: [{from: aim, to: hop, trigger: Go}])yaml");
    const auto animator = rig.GetComponent<Animator>();
    // Rounding takes away the small differences that come from the length of a frame.
    const auto arm = [&] { return Vec2(glm::round(rig.Child(0).LocalPosition())); };
    RunFrames(1);
    // A blend of 25 lies a quarter of the way from low to high: 0.25 * 80 = 20. No track touches
    // y, so it keeps its 3.
    EXPECT_EQ(arm(), Vec2(20, 3));
    animator->SetTrigger("Go");
    Run(0.5f);
    // The hop moves only y, which is halfway to 10. The x that the blend had set falls back to its
    // resting 0.
    EXPECT_EQ(arm(), Vec2(0, 5));
    Run(0.6f);
    // The event at the end of the hop has switched to high, which sets x, and y is back at 3.
    EXPECT_EQ(arm(), Vec2(80, 3));
}

TEST_F(Motion, ALimbReachesItsTargetAlsoWhenMirrored) {
    GameObject& rig = Spawn(R"(
        TwoBoneSolver: {upper: upper, lower: lower, target: target, lowerLength: 30}
        children:
          - {name: target, position: [35, 40]}
          - name: upper
            position: [5, 0]
            children: [{name: lower, position: [40, 0], children: [{name: tip, position: [30, 0]}]}])");
    // Seen from the upper bone the target is at (30, 40), a distance of 50. The bones are 40 and
    // 30 long, so it is within reach. The target is a child of the rig and is mirrored along with
    // it.
    for (const float facing : {1.0f, -1.0f}) {
        rig.SetLocalScale({facing, 1});
        RunFrames(1);
        EXPECT_NEAR(glm::distance(rig.Find("tip")->Position(), rig.Find("target")->Position()), 0, 0.01f);
    }
}

}  // namespace
}  // namespace varnock
