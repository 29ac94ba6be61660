#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace varnock::Mavo {

/// Runs a task once, later, whatever becomes of the caller and the scene: capture `Ref`s, not pointers.
class Defer : public Component {
public:
    using Task = std::function<void()>;

    static Defer& Instance();

    /// Of game time.
    static void Seconds(float seconds, Task task);
    /// With no frames to wait, the task runs inside the call.
    static void Frames(int frameCount, Task task);
    /// After this frame has been drawn.
    static void EndFrame(Task task);
};

/// Hosts routines that must outlive scenes.
class UICoroutine : public Component {
public:
    static UICoroutine& Instance();
};

}  // namespace varnock::Mavo
