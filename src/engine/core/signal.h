#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace varnock {

/// A multicast event. Handlers may connect and disconnect while it is being raised.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// The handler ends with its owner.
    void Connect(const Entity& owner, Handler handler) {
        Remove([](const Slot& slot) { return !slot.IsLive(); });
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(handler), &owner, true}));
    }

    /// For listeners that live as long as the process.
    void Connect(Handler handler) { slots_.push_back(std::make_shared<Slot>(Slot{std::move(handler)})); }

    /// Removes every handler of that owner.
    void Disconnect(const Entity& owner) {
        Remove([owned = Ref<const Entity>(&owner)](const Slot& slot) { return slot.owner == owned; });
    }

    void Clear() {
        Remove([](const Slot&) { return true; });
    }

    bool HasListeners() const {
        for (const auto& slot : slots_) {
            if (slot->IsLive()) return true;
        }
        return false;
    }

    /// Calls the handlers in the order they connected. One that throws does not stop the others.
    void operator()(Args... args) const {
        for (const auto& slot : std::vector(slots_)) {
            if (slot->IsLive()) Log::Guard([&] { slot->handler(args...); });
        }
    }

private:
    struct Slot {
        Handler handler;
        Ref<const Entity> owner;
        bool hasOwner = false;
        bool removed = false;

        bool IsLive() const { return !removed && (!hasOwner || owner); }
    };

    template <class Predicate>
    void Remove(Predicate matches) {
        std::erase_if(slots_, [&](const auto& slot) { return slot->removed = matches(*slot); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace varnock
