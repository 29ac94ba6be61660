#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/ref.h"

namespace varnock {

/// What a routine waits for: `co_await Wait::Seconds(2);`.
struct Wait {
    enum class Until { NextFrame, GameTime, RealTime, PhysicsStep, EndOfFrame };

    Until until = Until::NextFrame;
    /// The moment to wait for, on the game's or the real clock.
    double time = 0;

    static Wait NextFrame() { return {}; }
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);
    /// Until just after the next physics step.
    static Wait PhysicsStep() { return {Until::PhysicsStep}; }
    /// Until the frame has been drawn.
    static Wait EndOfFrame() { return {Until::EndOfFrame}; }
};

/// The result type of a coroutine that `Component::StartRoutine` runs. Take parameters by value, and don't
/// make a capturing lambda a routine: neither a reference nor the captures outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait waiting;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            waiting = wait;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

class RunningRoutine;

/// Refers to a started routine, a delayed call or a repeated call. True while that has not ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine_(routine) {}

    explicit operator bool() const { return static_cast<bool>(routine_); }
    /// Safe at any time, also from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> routine_;
};

/// The scheduler, for `Component` and the frame loop.
namespace Routines {

enum class Phase { Frame, PhysicsStep, EndOfFrame };

/// Runs the routine up to its first wait.
RoutineHandle Start(Routine routine);
void Resume(Phase phase);
void FreeEnded();

}  // namespace Routines
}  // namespace varnock
