/*
 * Runs small scenes through the engine and checks what components hear, in which order, and what
 * is left afterwards. Witness turns its callbacks into strings and hands them to one static
 * function, which a test sets before it spawns anything and the Scenes fixture clears at the end.
 * Other tests read objects, bounds and counters directly. Time passes when a test runs frames or
 * seconds, so the expected counts follow from those durations.
 */
#include <gmock/gmock.h>

#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scene.h"
#include "engine/templates/registry.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

using testing::ElementsAre;

/// Tells a test of every callback that it gets.
class Witness : public Component {
public:
    // Shared by all witnesses, so a test can listen before its object exists. The tests' functions
    // refer to their own locals and must not stay here once the test is over.
    static inline std::function<void(Witness&, const std::string&)> heard;

private:
    void Tell(const std::string& callback) {
        // With nothing set, calling the empty std::function would throw.
        if (heard) heard(*this, callback);
    }
    // Suspends twice: it reports once after a physics step and once at the end of a frame.
    Routine Waits() {
        co_await Wait::PhysicsStep();
        Tell("routine");
        co_await Wait::EndOfFrame();
        Tell("end of frame");
    }

    void Awake() override { Tell("awake"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override {
        Tell("start");
        StartRoutine(Waits());
        // The first call comes after 0.05 seconds and the next 10 seconds later, so a run of 0.3
        // seconds hears exactly one.
        CallEvery(0.05f, 10, [this] { Tell("call"); });
        // Lasts 0.1 seconds, so its end also falls within a run of 0.3.
        Tween::LocalMoveX(Object(), 1, 0.1f)
            .OnStart(*this, [this] { Tell("tween start"); })
            .OnComplete(*this, [this] { Tell("tween end"); });
    }
    void FixedUpdate() override { Tell("step"); }
    void Update() override { Tell("update"); }
    void LateUpdate() override { Tell("late"); }
    void OnTriggerEnter(const Contact&) override { Tell("contact"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
};

class Scenes : public Stage {
protected:
    Scenes() { Registry::Add<Witness>(); }
    ~Scenes() override { Witness::heard = {}; }
};

TEST_F(Scenes, CallbacksComeInTheFramesOrder) {
    std::vector<std::string> calls;
    Witness::heard = [&](Witness&, const std::string& callback) { calls.push_back(callback); };

    // An object spawned inactive hears nothing, not even awake, until it is activated.
    GameObject& object = Spawn("{active: false, Witness: }");
    EXPECT_THAT(calls, ElementsAre());
    object.SetActive(true);
    // One fixed delta of time gives one step. The frame is too short for the timed call and for
    // the tween's end, so neither is in the list.
    engine->RunFrame(Time::FIXED_DELTA, [&] { calls.push_back("draw"); });
    // No frame follows, so disable and destroy must come from within this call.
    object.Destroy();
    EXPECT_THAT(calls, ElementsAre("awake", "enable", "start", "step", "routine", "update", "tween start",
                                   "late", "draw", "end of frame", "disable", "destroy"));
}

// Tries every callback of the list twice, once destroying the parent and once loading a scene.
// Whichever callback does it, the witness must say goodbye exactly once and hear nothing after it
// is destroyed.
TEST_F(Scenes, AnyCallbackMayDestroyItsObjectOrLoadAScene) {
    AddContent("templates/scenes/empty.yaml", "children: [{name: newcomer}]");
    for (const bool loadsScene : {false, true}) {
        for (const std::string fatal : {"awake", "enable", "start", "step", "routine", "end of frame",
                                        "update", "late", "call", "tween start", "tween end", "contact"}) {
            SCOPED_TRACE(fatal);
            int goodbyes = 0;
            Witness::heard = [&](Witness& witness, const std::string& callback) {
                goodbyes += callback == "destroy";
                EXPECT_FALSE(witness.IsDestroyed());
                // Destroy passes as well as the chosen callback, so the object is also destroyed,
                // or a scene loaded, while its destruction is already under way.
                if (callback != fatal && callback != "destroy") return;
                loadsScene ? Scene::Load("empty") : witness.Object().Parent()->Destroy();
            };
            // The two circles share one place, which brings the trigger contact. The joint ties a
            // second body to the one that goes, so physics loses a connected body too.
            const Ref<GameObject> root = Spawn(R"(
                children:
                  - {name: one, Witness: , Rigidbody2D: , CircleCollider2D: {radius: 50, isTrigger: true}}
                  - {name: two, Rigidbody2D: , HingeJoint2D: {connectedBody: one}}
                  - {name: three, CircleCollider2D: {radius: 50}})");
            Run(0.3f);
            EXPECT_FALSE(root);
            EXPECT_EQ(goodbyes, 1);
        }
    }
}

TEST_F(Scenes, LoadingKeepsMarkedObjectsAndABrokenSceneKeepsTheOldOne) {
    AddContent("templates/scenes/good.yaml", "children: [{name: newcomer}]");
    AddContent("templates/scenes/bad.yaml", "children: [{Nonsense: }]");
    const Ref<GameObject> plain = GameObject::Create("plain");
    const Ref<GameObject> kept = GameObject::Create("kept");
    kept->KeepAcrossScenes();
    Entity listener;
    std::string noticed;
    // Adds the scene's name if its objects can already be found, and "early" if the signal comes
    // before they exist.
    Scene::loaded.Connect(
        listener, [&](const std::string& name) { noticed += Scene::Find("newcomer") ? name : "early"; });

    for (const char* scene : {"Good", "Bad"}) {
        Scene::Load(scene);
        RunFrames(1);
    }
    // The newcomer is from the good scene: the broken one failed without removing it, and sent no
    // signal.
    EXPECT_TRUE(kept && !plain && Scene::Find("newcomer"));
    EXPECT_EQ(noticed, "Good");
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

TEST_F(Scenes, AMirroredParentMirrorsPlacesAndTurns) {
    GameObject& parent =
        Spawn("{position: [100, 0], scale: [-2, 2], children: [{position: [10, 5], rotation: 30}]}");
    GameObject& child = parent.Child(0);
    // The parent's scale works on the child's place first: 100 + -2 * 10 = 80 and 0 + 2 * 5 = 10.
    // Mirroring one axis reverses the turn, so 30 becomes -30.
    EXPECT_EQ(Vec2(child.Position()), Vec2(80, 10));
    EXPECT_EQ(child.Rotation(), -30);

    // Without a parent, local values are world values, so the child must take over the place, the
    // turn and the mirrored scale to stay where it was.
    child.SetParent(nullptr);
    EXPECT_EQ(Vec2(child.LocalPosition()), Vec2(80, 10));
    EXPECT_EQ(child.LocalRotation(), -30);
    EXPECT_EQ(child.LocalScale(), Vec2(-2, 2));
}

TEST_F(Scenes, InterfacePositionsFollowTheWindowWhilePicturesKeepTheirShape) {
    // The square's centre is 100 left of and below the corner and its half size is 100, so its
    // upper right corner lies exactly on the corner object.
    GameObject& canvas = Spawn(R"(
        Canvas:
        children:
          - name: corner
            position: [500, 540]
            space: picture
            children: [{name: square, position: [-100, -100], SpriteRenderer: {sprite: basic/white, size: 200}}])");
    // The shapes are 16:9, 4:3 and 21:9. No frame runs after a change of size, so the bounds must
    // follow at once.
    for (const Vec2 window : {Vec2(1920, 1080), Vec2(960, 720), Vec2(2520, 1080)}) {
        Display::SetSize(window);
        const Rect bounds = canvas.GetComponentInChildren<SpriteRenderer>()->Bounds();
        const Vec2 side = Display::ToPixels(bounds.max) - Display::ToPixels(bounds.min);
        EXPECT_NEAR(glm::distance(Display::ToPixels(bounds.max), window), 0, 0.01f);
        EXPECT_NEAR(side.x, side.y, 0.01f);
    }
}

TEST_F(Scenes, TimedCallsFollowTheTimeScaleAndEndWithTheirObject) {
    auto& owner = GameObject::Create("owner").AddComponent<Component>();
    int calls = 0;
    bool realTimePassed = false;
    owner.CallEvery(0.05f, 0.1f, [&] { ++calls; });
    // The flag goes in as a parameter, which the coroutine keeps a copy of. A capture would live
    // in the lambda, which is gone after this statement while the routine still waits.
    owner.StartRoutine([](bool* passed) -> Routine {
        co_await Wait::RealSeconds(0.5f);
        *passed = true;
    }(&realTimePassed));

    Time::scale = 0;
    Run(1);
    EXPECT_TRUE(calls == 0 && realTimePassed);
    Time::scale = 1;
    // Calls come at 0.05, 0.15 and so on up to 0.95 seconds, which makes 10. The last second adds
    // none because the owner is inactive.
    Run(1);
    owner.Object().SetActive(false);
    Run(1);
    EXPECT_EQ(calls, 10);
}

TEST_F(Scenes, APoolReusesWhatComesBackAndTakesBackEndedSounds) {
    const auto pool = Spawn(R"(
        ObjectPool:
        children:
          - {name: thing, active: false}
          - {name: click, active: false, AudioSource: {clip: sound/click, playOnEnable: true}})")
                          .GetComponent<ObjectPool>();
    const Ref<GameObject> first = pool->Spawn("thing");
    // The first object is still out, so the pool must give another one.
    EXPECT_NE(pool->Spawn("thing"), first);
    pool->Despawn(*first);
    EXPECT_EQ(pool->Spawn("thing"), first);
    EXPECT_FALSE(pool->Spawn("nothing"));

    const Ref<GameObject> sound = pool->Spawn("click");
    // Two frames in, the click is still sounding and must not be taken back yet.
    RunFrames(2);
    EXPECT_TRUE(sound->IsActiveSelf());
    // Outlasts the click. The thing has no sound that could end, so it stays out.
    Run(2);
    EXPECT_TRUE(first->IsActiveSelf() && !sound->IsActiveSelf());
}

}  // namespace
}  // namespace varnock
