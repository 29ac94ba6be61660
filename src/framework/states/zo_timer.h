#pragma once

#include <functional>

#include "framework/states/updatable.h"

namespace varnock {

/// Calls a handler `count` times, each time more than `time` seconds have passed with its state on top.
/// `KillObject` cancels it.
class ZoTimer : public EmptyUpdatable {
public:
    static constexpr int FOREVER = -1;

    ZoTimer(std::function<void()> callback, float time, int count)
        : callback_(std::move(callback)), time_(time), count_(count), loop_(count == FOREVER) {}

    void SetTickTime(float tm) { time_ = tm; }
    void UpdateLogic(float dt) override;

private:
    std::function<void()> callback_;
    float time_;
    int count_;
    bool loop_;
};

}  // namespace varnock
