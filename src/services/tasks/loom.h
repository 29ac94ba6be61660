#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace varnock::Mavo {

/// Runs work on other threads and brings results back to the main one. The host is made once; after it has
/// been disabled, actions for the main thread are dropped. Destroying it waits for the workers.
class Loom : public Component {
public:
    using Action = std::function<void()>;

    static constexpr int maxThreads = 8;

    // Main thread only.
    static Ref<Loom> Current();
    static void Initialize();
    /// Waits first while `maxThreads` actions are running. What the action throws is discarded.
    static void RunAsync(Action action);

    /// Runs the action at the host's next update, or the first one `time` seconds of game time from now. Once
    /// the host has been made, any thread may call this.
    static void QueueOnMainThread(Action action, float time = 0);

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<Action> currentActions_;
};

}  // namespace varnock::Mavo
