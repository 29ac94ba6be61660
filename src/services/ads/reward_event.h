#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace varnock::Mavo {

/// An outcome of a rewarded video. It has at most one handler, which runs at most once.
class RewardEvent {
public:
    /// Replaces the handler. It ends with its owner.
    void Subscribe(const Entity& owner, std::function<void()> handler) {
        owner_ = &owner;
        handler_ = std::move(handler);
    }
    void Unsubscribe() { handler_ = nullptr; }

    void Raise() {
        if (const auto handler = std::exchange(handler_, nullptr); handler && owner_) handler();
    }

private:
    Ref<const Entity> owner_;
    std::function<void()> handler_;
};

}  // namespace varnock::Mavo
