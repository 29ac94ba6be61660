/*
 * Hosts deferred work on components that are made on first use. A delay in seconds goes to the
 * host's own `CallAfter`, while a frame count or the end of a frame becomes a routine that waits
 * and then runs the task.
 */
#include "services/tasks/defer.h"

#include "services/tasks/host.h"

namespace varnock::Mavo {
namespace {

// Everything is taken by value, because the coroutine outlives the call that starts it and
// references would dangle after a wait.
Routine RunAfter(Wait wait, int times, Defer::Task task) {
    for (int done = 0; done < times; ++done) co_await wait;
    task();
}

}  // namespace

Defer& Defer::Instance() {
    static Ref<Defer> instance;
    return FindOrMakeHost(instance, "Defer");
}

void Defer::Seconds(float seconds, Task task) {
    Instance().CallAfter(seconds, std::move(task));
}

void Defer::Frames(int frameCount, Task task) {
    Instance().StartRoutine(RunAfter(Wait::NextFrame(), frameCount, std::move(task)));
}

void Defer::EndFrame(Task task) {
    Instance().StartRoutine(RunAfter(Wait::EndOfFrame(), 1, std::move(task)));
}

UICoroutine& UICoroutine::Instance() {
    static Ref<UICoroutine> instance;
    return FindOrMakeHost(instance, "_UICoroutine");
}

}  // namespace varnock::Mavo
