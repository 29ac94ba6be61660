/*
 * Runs coroutines in stretches from one wait to the next. Start adds a routine to the list and
 * runs its first stretch, and Resume continues those that are due in the given phase. Ended or
 * stopped routines are only marked, and stay in the list until FreeEnded removes them.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace varnock {

class RunningRoutine : public Entity {
public:
    explicit RunningRoutine(Routine routine) : routine_(std::move(routine)) {}

    // Only marks the routine, because it may be called from inside the coroutine, whose frame must
    // not be destroyed while it runs.
    void Stop() { MarkDestroyed(); }

    void Resume() {
        routine_.handle_.resume();
        lastFrame_ = Time::Frame();
        if (routine_.handle_.done()) Stop();
    }

    bool IsDue(Routines::Phase phase) const {
        using enum Wait::Until;
        const Wait& wait = routine_.handle_.promise().waiting;
        if (wait.until == PhysicsStep) return phase == Routines::Phase::PhysicsStep;
        if (wait.until == EndOfFrame) return phase == Routines::Phase::EndOfFrame;
        // The frame check keeps a routine from running twice in one frame, even when its time is
        // already up. NextFrame has a time of 0, so it then passes the comparison below.
        if (phase != Routines::Phase::Frame || lastFrame_ == Time::Frame()) return false;
        return (wait.until == RealTime ? Time::RealNow() : Time::Now()) >= wait.time;
    }

private:
    Routine routine_;
    std::int64_t lastFrame_ = 0;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>> running;

}  // namespace

Wait Wait::Seconds(float seconds) {
    return {Until::GameTime, Time::Now() + seconds};
}

Wait Wait::RealSeconds(float seconds) {
    return {Until::RealTime, Time::RealNow() + seconds};
}

void Routine::promise_type::unhandled_exception() {
    // Rethrows the current exception, so that Guard can handle it. The coroutine then goes on to
    // its final suspension and counts as done.
    Log::Guard([] { throw; });
}

void RoutineHandle::Stop() const {
    if (routine_) routine_->Stop();
}

RoutineHandle Routines::Start(Routine routine) {
    // The list holds pointers, so this reference stays valid when the first stretch starts further
    // routines and the list grows.
    RunningRoutine& started = *running.emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
    started.Resume();
    return RoutineHandle(started);
}

void Routines::Resume(Phase phase) {
    // Routines started along the way have just run their first stretch and wait for the next turn.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        RunningRoutine& routine = *running[index];
        if (!routine.IsDestroyed() && routine.IsDue(phase)) routine.Resume();
    }
}

void Routines::FreeEnded() {
    std::erase_if(running, [](const auto& routine) { return routine->IsDestroyed(); });
}

}  // namespace varnock
