#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace varnock::Input {
namespace {

struct FrameInput {
    bool wentDown = false;
    bool wentUp = false;
    bool cancelled = false;
    bool moved = false;
    float wheel = 0;
    std::vector<Key> keysDown;
    std::vector<Key> keysUp;
    std::string typed;
};

std::deque<Report> reports;
FrameInput frame;
Vec2 pointer{};
bool held = false;
bool taken = false;

/// A frame has only one pointer position. After a slow frame a whole gesture may be waiting; it is spread
/// over several frames, so that its press, drag and release each keep their own place.
bool MustWait(const Report& report) {
    switch (report.kind) {
        case Report::Kind::Move:
        case Report::Kind::Press: return frame.wentDown || frame.wentUp;
        case Report::Kind::Release: return frame.wentDown ? report.at != pointer : frame.moved;
        case Report::Kind::Cancel: return frame.wentDown;
        case Report::Kind::KeyDown: return WentDown(report.key);
        default: return false;
    }
}

void CancelHeld() {
    if (!std::exchange(held, false)) return;
    frame.cancelled = true;
    // The press that a widget took is over; a press after it is nobody's yet.
    taken = false;
}

void Apply(const Report& report) {
    switch (report.kind) {
        case Report::Kind::Move: frame.moved |= report.at != std::exchange(pointer, report.at); break;
        case Report::Kind::Press:
            // A press while one is held means that the held one's release was lost: a new gesture begins.
            CancelHeld();
            pointer = report.at;
            frame.moved = false;
            frame.wentDown = held = true;
            break;
        case Report::Kind::Release:
            pointer = report.at;
            frame.wentUp |= std::exchange(held, false);
            break;
        case Report::Kind::Cancel: CancelHeld(); break;
        case Report::Kind::Wheel: frame.wheel += report.at.y; break;
        case Report::Kind::KeyDown: frame.keysDown.push_back(report.key); break;
        case Report::Kind::KeyUp: frame.keysUp.push_back(report.key); break;
        case Report::Kind::Text: frame.typed += report.text; break;
    }
}

}  // namespace

Vec2 Pointer() {
    return pointer;
}
bool PointerWentDown() {
    return frame.wentDown;
}
bool PointerWentUp() {
    return frame.wentUp;
}
bool PointerCancelled() {
    return frame.cancelled;
}
bool PointerHeld() {
    return held;
}
bool PointerMoved() {
    return frame.moved;
}
bool PointerTaken() {
    return taken;
}
float Wheel() {
    return frame.wheel;
}
bool WentDown(Key key) {
    return std::ranges::count(frame.keysDown, key) > 0;
}
bool WentUp(Key key) {
    return std::ranges::count(frame.keysUp, key) > 0;
}
const std::string& Typed() {
    return frame.typed;
}

void Post(Report report) {
    reports.push_back(std::move(report));
}

void BeginFrame() {
    frame = {};
    taken = taken && held;
    for (; !reports.empty() && !MustWait(reports.front()); reports.pop_front()) Apply(reports.front());
}

void TakeKey(Key key) {
    std::erase(frame.keysDown, key);
}

void TakePointer() {
    taken = true;
}

}  // namespace varnock::Input
