/*
 * Runs the game without a player, by posting input reports and stepping frames. Presses, moves,
 * releases, keys and text each post their report and then run a frame so that the game takes it
 * in. Waiting counts frames of a fixed length, not wall time, and RunFrame signals before and
 * after every one.
 */
#include "tools/driver.h"

#include <algorithm>
#include <fstream>

#include "engine/core/calendar.h"
#include "engine/core/display.h"
#include "engine/core/random.h"
#include "engine/draw/capture.h"

namespace varnock {
namespace {

using namespace std::chrono_literals;
using Kind = Input::Report::Kind;

/// A Wednesday noon, well clear of the ends of the day and the week.
constexpr DateTime FIRST_DAY = std::chrono::local_days(2030y / 1 / 2) + 12h;
constexpr int DRAG_FRAMES = 6;
constexpr float BUTTON_PATIENCE = 10;
constexpr float BUTTON_SLIDE_TIME = 0.5f;

std::string WayPastPopup(const Driver& driver) {
    for (const char* button : {"got_close", "close"}) {
        if (driver.CanTap(button)) return button;
    }
    return "";
}

}  // namespace

Driver::Driver(const Options& options) : frameLength_(1 / options.framesPerSecond) {
    // The seed and the calendar are set before the game exists, so that its start already uses
    // them.
    Random::Seed(options.seed);
    Calendar::SetVirtual(FIRST_DAY);
    // The temporary folder is a member, so it outlasts this constructor along with the game that
    // saves there.
    game_.emplace(options.dataFolder.empty() ? temporaryData_.emplace().path : options.dataFolder);
    // Nobody can have connected to beforeFrame or afterFrame yet, so this first frame goes unseen
    // by them.
    RunFrame();
}

void Driver::RunFrame(float seconds) {
    beforeFrame();
    game_->RunFrame(seconds);
    afterFrame();
}

void Driver::Wait(float seconds) {
    // Rounds to whole frames: at 50 frames per second, 0.5 s is 25 frames and 0.005 s is none.
    for (long frames = std::lround(seconds / frameLength_); frames > 0; --frames) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float timeLimit) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // asked once more at the end and must bear being called repeatedly.
    for (long frames = std::lround(timeLimit / frameLength_); frames > 0 && !condition(); --frames)
        RunFrame();
    return condition();
}

void Driver::Press(Vec2 point) {
    pointer_ = Display::ToPixels(point);
    Input::Post({Kind::Press, pointer_});
    RunFrame();
}

void Driver::MoveTo(Vec2 point) {
    pointer_ = Display::ToPixels(point);
    Input::Post({Kind::Move, pointer_});
    RunFrame();
}

void Driver::Release() {
    // Lifts the pointer where the last press or move left it.
    Input::Post({Kind::Release, pointer_});
    RunFrame();
}

void Driver::PressKey(Key key) {
    Input::Post({.kind = Kind::KeyDown, .key = key});
    Input::Post({.kind = Kind::KeyUp, .key = key});
    RunFrame();
}

void Driver::Type(const std::string& text) {
    Input::Post({.kind = Kind::Text, .text = text});
    RunFrame();
}

void Driver::Hide() {
    // Runs no frame by itself, unlike the input calls.
    game_->TheEngine().SetPaused(true);
}

void Driver::Show() {
    game_->TheEngine().SetPaused(false);
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Tap(const std::string& name) {
    const std::vector<Pressable> buttons = Buttons();
    const auto button = std::ranges::find(buttons, name, &Pressable::name);
    if (button == buttons.end())
        throw std::runtime_error("no button '" + name + "' can be pressed in " + State());
    TapAt(button->at);
}

void Driver::TapWhenAble(const std::string& name) {
    // Each round closes at most one popup, and the patience starts anew after it. When neither the
    // button nor a popup shows up in time, the loop ends and the last Tap throws, naming the
    // button and the state.
    while (WaitUntil([&] { return CanTap(name) || !WayPastPopup(*this).empty(); }, BUTTON_PATIENCE)) {
        // A button that is still sliding in would get away from the finger.
        Wait(BUTTON_SLIDE_TIME);
        if (CanTap(name)) break;
        if (const std::string way = WayPastPopup(*this); !way.empty()) Tap(way);
        Wait(BUTTON_SLIDE_TIME);
    }
    Tap(name);
}

bool Driver::CanTap(const std::string& name) const {
    return std::ranges::count(Buttons(), name, &Pressable::name) > 0;
}

void Driver::Drag(Vec2 from, Vec2 to, bool hold) {
    Press(from);
    // From 0 to 60 the pointer stops at 10, 20 and so on up to 60, one frame each, so it is
    // exactly at the end before the release.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        MoveTo(glm::mix(from, to, static_cast<float>(frame) / DRAG_FRAMES));
    if (!hold) Release();
}

void Driver::Screenshot(const std::filesystem::path& file) const {
    WritePng(CaptureScreen(), file);
}

void WritePng(const Bitmap& picture, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = picture.EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Closing flushes what is still buffered, so a failed write shows in the check below. An empty
    // encoding would write without error and needs its own test.
    out.close();
    if (!out || png.empty()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace varnock
