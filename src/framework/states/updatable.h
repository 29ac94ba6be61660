#pragma once

#include "engine/scene/component.h"

namespace varnock {

/// What a screen state ticks. Times are seconds, already multiplied by the state manager's time scale.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    /// Right after it has joined a state.
    virtual void Init() {}
    /// Every frame while its state is on top.
    virtual void UpdateLogic(float dt) = 0;
    /// Every frame, also while its state is covered.
    virtual void ForceUpdate(float /*dt*/) {}
    /// After the frame, while its state is on top.
    virtual void LateUpdateLogic(float /*dt*/) {}
    /// Once, when its state drops it for being dead.
    virtual void OnDead() {}

    /// Only marks it: its state drops it on the next walk.
    void KillObject() { killed = true; }
    bool IsDead() const { return killed; }

protected:
    bool killed = false;
};

/// An updatable that is a component. Its death destroys its scene object.
class ZoGameObject : public Component, public IUpdatable {
public:
    void UpdateLogic(float dt) override { liveTime += dt; }
    void OnDead() override;

protected:
    float liveTime = 0;
    /// For subclasses to count.
    float forceLiveTime = 0;
};

/// An updatable without a scene object. The state that it is added to owns it; keep a `Ref` to it.
class EmptyUpdatable : public Entity, public IUpdatable {
public:
    void UpdateLogic(float dt) override { liveTime += dt; }

protected:
    float liveTime = 0;
};

/// One whose clock runs in both walks, and so also while its state is covered.
class ZoCleanObject : public EmptyUpdatable {
public:
    void ForceUpdate(float dt) override { liveTime += dt; }
};

}  // namespace varnock
