#include "services/tasks/loom.h"

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/tasks/host.h"

namespace varnock::Mavo {
namespace {

struct DelayedQueueItem {
    double time;
    Loom::Action action;
};

/// What the workers share with the main thread, which the scene's handles and clock are not fit for.
struct Mailbox {
    std::mutex mutex;
    bool open = false;
    std::thread::id mainThread;
    double timeOfLastUpdate = 0;
    std::vector<Loom::Action> actions;
    std::vector<DelayedQueueItem> delayed;
};

Mailbox mailbox;
std::atomic<bool> initialized;
Ref<Loom> current;

/// Dropping a future waits for its thread. Made on first use, so at exit it goes before what the workers use.
std::vector<std::future<void>>& Workers() {
    static std::vector<std::future<void>> workers;
    return workers;
}

int CountRunningWorkers() {
    std::erase_if(Workers(), [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    return static_cast<int>(Workers().size());
}

}  // namespace

Ref<Loom> Loom::Current() {
    Initialize();
    return current;
}

void Loom::Initialize() {
    if (initialized.exchange(true)) return;
    FindOrMakeHost(current, "Loom");
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.open = true;
    mailbox.mainThread = std::this_thread::get_id();
    mailbox.timeOfLastUpdate = Time::Now();
}

void Loom::RunAsync(Action action) {
    Initialize();
    while (CountRunningWorkers() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Workers().push_back(std::async(std::launch::async, std::move(action)));
}

void Loom::QueueOnMainThread(Action action, float time) {
    Initialize();
    const std::scoped_lock lock(mailbox.mutex);
    if (!mailbox.open) return;
    if (time == 0) {
        mailbox.actions.push_back(std::move(action));
    } else {
        const bool onMainThread = std::this_thread::get_id() == mailbox.mainThread;
        mailbox.delayed.push_back(
            {(onMainThread ? Time::Now() : mailbox.timeOfLastUpdate) + time, std::move(action)});
    }
}

void Loom::Update() {
    {
        const std::scoped_lock lock(mailbox.mutex);
        // The game may be started on another thread than the one that runs it later.
        mailbox.mainThread = std::this_thread::get_id();
        mailbox.timeOfLastUpdate = Time::Now();
        currentActions_.swap(mailbox.actions);
        const auto isDue = [](const DelayedQueueItem& item) { return item.time <= Time::Now(); };
        for (DelayedQueueItem& item : mailbox.delayed) {
            if (isDue(item)) currentActions_.push_back(std::move(item.action));
        }
        std::erase_if(mailbox.delayed, isDue);
    }
    for (const Action& action : currentActions_) Log::Guard(action);
    currentActions_.clear();
}

void Loom::OnDisable() {
    if (current.Get() != this) return;
    current = nullptr;
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.open = false;
}

void Loom::OnDestroy() {
    Workers().clear();
}

}  // namespace varnock::Mavo
