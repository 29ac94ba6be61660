/*
 * Turns a component's flags into its callbacks and ties its routines to the object's active state.
 * Wake must come before RefreshRunning, since a component runs only once it is awake, enabled and
 * on an active object.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace varnock {
namespace {

Routine DelayedCall(float seconds, std::function<void()> call) {
    co_await Wait::Seconds(seconds);
    call();
}

Routine RepeatedCall(float firstDelay, float period, std::function<void()> call) {
    // Counts from the planned time, not the actual one, so delays don't add up: started at 10 with
    // delay 1 and period 0.5, calls are due at 11, 11.5 and 12 even if the first comes late.
    for (double due = Time::Now() + firstDelay;; due += period) {
        co_await Wait{Wait::Until::GameTime, due};
        call();
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Remove() {
    if (leaving_) return;
    SayGoodbye();
    MarkDestroyed();
    object_->Release(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    const auto canRun = [this] { return !leaving_ && object_->IsActiveInHierarchy(); };
    if (!canRun()) return {};

    const RoutineHandle handle = Routines::Start(std::move(routine));
    // Its first stretch may already have destroyed or hidden this object.
    if (!canRun()) handle.Stop();
    std::erase_if(routines_, [](const RoutineHandle& other) { return !other; });
    routines_.push_back(handle);
    return handle;
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return StartRoutine(DelayedCall(seconds, std::move(call)));
}

RoutineHandle Component::CallEvery(float firstDelay, float period, std::function<void()> call) {
    return StartRoutine(RepeatedCall(firstDelay, period, std::move(call)));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
}

void Component::Wake() {
    if (awake_ || leaving_ || !object_->IsActiveInHierarchy()) return;
    // Set before the callback, so that a nested Wake cannot run Awake twice.
    awake_ = true;
    Log::Guard([this] { Awake(); });
}

void Component::RefreshRunning() {
    const bool present = !leaving_ && object_->IsActiveInHierarchy();
    // Disabling alone does not stop routines, because enabled_ plays no part in `present`.
    if (!present) StopAllRoutines();

    const bool shouldRun = present && awake_ && enabled_;
    if (shouldRun == running_) return;
    // Updated first, so a SetEnabled call from within the callback compares against the new state.
    running_ = shouldRun;
    if (running_ && !started_) Scene::QueueStart(*this);
    Log::Guard([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::SayGoodbye() {
    // With leaving_ set, RefreshRunning stops the routines and sends a due OnDisable ahead of
    // OnDestroy.
    if (std::exchange(leaving_, true)) return;
    RefreshRunning();
    if (awake_) Log::Guard([this] { OnDestroy(); });
}

}  // namespace varnock
