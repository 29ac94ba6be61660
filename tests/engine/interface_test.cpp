/*
 * Drives the widgets as a player would and checks what comes of it. A test spawns a small scene
 * from YAML, sends presses, moves, text or keys, lets frames run, and then reads clicks, values,
 * sizes or the pixels of a captured picture. Input is handled in frames, so the order of the calls
 * and the frames between them are part of what is tested.
 */
#include "engine/core/display.h"
#include "engine/draw/capture.h"
#include "engine/draw/particle_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

// CountClicks has to be called after the scene is spawned, as it attaches only to the buttons that
// exist by then.
class Interface : public Stage {
protected:
    void CountClicks(GameObject& root) {
        for (const Ref<Button>& button : root.GetComponentsInChildren<Button>()) {
            button->onClick.AddListener(root, [this, button] { clicks += button->Object().name; });
        }
    }

    // The names of the clicked buttons in the order they fired, so "AB" also says that A came
    // first.
    std::string clicks;
};

TEST_F(Interface, TheFrontButtonTakesThePressAndFiresOnlyOnAReleaseInside) {
    GameObject& canvas = Spawn(
        "{Canvas: , children: [{name: A, z: -1, Button: {size: 100}}, {name: B, Button: {size: 400}}]}");
    CountClicks(canvas);
    // Both buttons lie under this point, and A is in front by its z of -1. The tap at 60 is past
    // A's edge and reaches B. The last press is A's again, but it is let go outside A and adds
    // nothing.
    Tap({0, 0});
    EXPECT_TRUE(Input::PointerTaken());
    Tap({60, 0});
    Press({0, 0});
    Release({300, 0});
    EXPECT_EQ(clicks, "AB");

    Press({0, 0});
    // The canvas stops taking input between press and release. The press already begun must not
    // fire, and the tap after it must not even take the pointer.
    canvas.GetComponent<Canvas>()->acceptsInput = [] { return false; };
    Release({0, 0});
    Tap({0, 0});
    EXPECT_EQ(clicks, "AB");
    EXPECT_FALSE(Input::PointerTaken());
}

TEST_F(Interface, AScrollViewTakesOverADragCoastsStopsAtItsEndAndClips) {
    GameObject& canvas = Spawn(R"(
        Canvas:
        space: picture
        ScrollView: {size: 400, content: content}
        children:
          - position: [0, 200]
            children:
              - name: content
                Layout: {cell: 300, columns: 1, pivot: [0.5, 1]}
                children: [{name: A, Button: {size: 300}}, {name: B, Button: {size: 300}}, {name: C, Button: {size: 300}}])");
    CountClicks(canvas);
    RunFrames(1);
    // The view is 400 high and ends at -200. B extends down to -400, but the part outside the view
    // must not be clickable.
    Tap({0, -300});
    Press({0, 0});
    // The press began on A, and A moves along under the pointer, so it is still there at the
    // release. It stays silent only because the scroll view has taken the drag over.
    for (float y = 40; y <= 160; y += 40) MoveTo({0, y});
    EXPECT_NEAR(canvas.Find("content")->LocalPosition().y, 160, 0.01f);
    Release({0, 160});
    Run(3);
    // Three cells of 300 make 900, and the view shows 400, so the content stops at exactly 500. C
    // then reaches from 100 down to -200 and lies under the tap at 0.
    EXPECT_EQ(canvas.Find("content")->LocalPosition().y, 500);
    Tap({0, 0});
    EXPECT_EQ(clicks, "C");
}

TEST_F(Interface, SlidersAndTextFieldsTakeTheirInput) {
    GameObject& canvas = Spawn(R"(
        Canvas:
        children:
          - {Slider: {size: [960, 50], maxValue: 8}}
          - {position: [0, 200], Text: , TextField: {size: 100, label: ., maxLength: 3}})");
    Tap({125, 0});
    // 6 of 8 is three quarters of the way along the slider.
    EXPECT_NEAR(canvas.GetComponentInChildren<Slider>()->value, 6, 0.01f);
    // Held as the window goes away, it is let go: back in view, the pointer that wanders on leaves it be.
    Press({125, 0});
    engine->SetPaused(true);
    engine->SetPaused(false);
    MoveTo({-400, 0});
    EXPECT_NEAR(canvas.GetComponentInChildren<Slider>()->value, 6, 0.01f);

    const auto field = canvas.GetComponentInChildren<TextField>();
    std::string entered;
    field->onEndEdit.AddListener(canvas, [&] { entered = field->text; });
    Tap({0, 200});
    // The limit of 3 counts characters and not bytes: "aüé" is kept, although it takes 5 bytes in
    // UTF-8. Backspace then removes the whole é. The text is reported only once Enter ends the
    // edit.
    Input::Post({.kind = Input::Report::Kind::Text, .text = "aüéxyz"});
    RunFrames(1);
    PressKey(Key::Backspace);
    PressKey(Key::Enter);
    EXPECT_EQ(entered, "aü");
}

TEST_F(Interface, AGestureThatArrivesInOneFrameKeepsEachOfItsPlaces) {
    using enum Input::Report::Kind;
    // Four reports are spread over three frames: the press alone, both moves together with the
    // last place, then the release. Otherwise a quick tap could begin and end unseen within one
    // frame.
    for (const Input::Report& report :
         {Input::Report{Press, {1, 1}}, {Move, {2, 2}}, {Move, {3, 3}}, {Release, {3, 3}}}) {
        Input::Post(report);
    }
    RunFrames(1);
    EXPECT_TRUE(Input::PointerWentDown() && Input::Pointer() == Vec2(1));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerHeld() && Input::PointerMoved() && Input::Pointer() == Vec2(3));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(Interface, TextWrapsShrinksAndMeasuresWithoutItsMarkup) {
    const auto text = Spawn("Text: {text: one two three}").GetComponent<Text>();
    const Vec2 line = text->LocalBounds().Size();
    text->text = "one <color=#ff0000ff>two</color> three";
    // With markup off the tags are ordinary text and make the line more than twice as wide. With
    // it on they take no room.
    EXPECT_GT(text->MeasuredWidth(), 2 * line.x);
    text->markup = true;
    EXPECT_EQ(text->MeasuredWidth(), line.x);

    text->box.x = line.x * 0.7f;
    // Too wide for its box, the single line shrinks to 0.7 of its size, height included. With
    // wrapping it keeps its size and takes two lines.
    EXPECT_NEAR(text->LocalBounds().Size().y, line.y * 0.7f, 0.01f);
    text->wrap = true;
    EXPECT_NEAR(text->LocalBounds().Size().y, line.y * 2, 0.01f);
}

TEST_F(Interface, CamerasLayersDepthGroupsAndThePassEndUpInThePicture) {
    Display::SetSize({192, 108});
    Spawn(R"(
        children:
          - Camera: {layers: [background], background: "#0000ff"}
          - position: [5000, 0]
            Camera: {order: 1, layers: [default], viewport: [0, 0.5, 1, 1], screenPass: {sprite: basic/white, color: "#ffff00"}}
          - {position: [5000, 0, -1], SpriteRenderer: {sprite: basic/white, size: 200, color: "#ff00ff"}}
          - {position: [5000, 0], SpriteRenderer: {sprite: basic/white, size: [900, 9000], color: "#00ff00"}}
          - {position: [-400, -400], Canvas: , CanvasGroup: {alpha: 0.2}, SpriteRenderer: {sprite: basic/white, size: 100}})");
    const Bitmap picture = *Bitmap::Decode(CaptureScreen().EncodePng());
    // Rows count from the top, so 27 and 45 lie in the upper camera's half. Its yellow pass
    // multiplies: the magenta square in front turns red, and green stays green. The lower half
    // keeps its blue, as the pass ends with its camera's view. White at 0.2 over blue gives 0.2 *
    // 255 = 51 in red and green.
    const std::pair<glm::ivec2, Vec3> expected[] = {
        {{96, 27}, {255, 0, 0}}, {{96, 45}, {0, 255, 0}}, {{96, 60}, {0, 0, 255}}, {{19, 94}, {51, 51, 255}}};
    for (const auto& [at, color] : expected) {
        EXPECT_LT(glm::distance(Vec3(picture.At(at.x, at.y)), color), 8) << at.x << "," << at.y;
    }
}

TEST_F(Interface, ParticlesReportTheirTriggerAndTheirEnd) {
    const auto sparks = Spawn(R"(
        ParticleSystem: {sprites: basic/white, burst: 3, speed: 100, angle: 0, lifetime: 1, trigger: gate}
        children: [{name: gate, position: [50, 0], BoxCollider2D: {size: 20, isTrigger: true}}])")
                            .GetComponent<ParticleSystem>();
    std::string story;
    sparks->triggered.Connect(
        [&](auto entered, auto left) { story += fmt::format("+{}-{} ", entered.size(), left.size()); });
    sparks->stopped.Connect([&] { story += "end"; });
    Run(2);
    // The gate reaches from 40 to 60. At a speed of 100 the three sparks enter together after 0.4
    // seconds, leave after 0.6 and end after 1.
    EXPECT_EQ(story, "+3-0 +0-3 end");
}

}  // namespace
}  // namespace varnock
