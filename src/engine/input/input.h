#pragma once

#include <string>

#include "engine/core/math.h"

namespace varnock {

/// Letter keys have their lower-case letter's value.
enum class Key { Backspace = 8, Enter = 13, Back = 27, A = 'a', H = 'h' };

/// The pointer and the keys as they stand this frame. The pointer is the first finger, or else the mouse.
namespace Input {

/// In pixels from the bottom left corner.
Vec2 Pointer();
bool PointerWentDown();
bool PointerWentUp();
/// The press held until this frame ended without a release, which will never come: its gesture is off. A new
/// press may begin in the same frame.
bool PointerCancelled();
bool PointerHeld();
bool PointerMoved();
/// From a press that a widget took up to and including its release. The game should leave such a press alone.
bool PointerTaken();
/// Notches of the mouse wheel this frame; up is positive.
float Wheel();

bool WentDown(Key key);
bool WentUp(Key key);
/// The UTF-8 text typed this frame.
const std::string& Typed();

/// What the window or a driver reports. It takes effect in the coming frames, in order.
struct Report {
    /// `Cancel`: a held pointer's release is lost, as when the window goes away under it.
    enum class Kind { Move, Press, Release, Cancel, Wheel, KeyDown, KeyUp, Text };

    Kind kind;
    /// The pointer's place; for the wheel, its notches in y.
    Vec2 at{};
    Key key{};
    std::string text;
};

void Post(Report report);

// For the frame loop.
void BeginFrame();
void TakePointer();
/// Nobody else sees that key go down this frame.
void TakeKey(Key key);

}  // namespace Input
}  // namespace varnock
