#pragma once

#include "play/destroy_all.h"
#include "play/ropes/rope_owner.h"

namespace varnock {

/// Hangs an object of a level on a rope. Cutting that lets it fall and scores nothing.
class RopeCreator : public Component, public RopeOwner {
public:
    /// What the rope hangs from; a fixed point when empty.
    Ref<Rigidbody2D> MoveConnectRigibody;

    void Declare(Settings& settings) override;
    void Validate() const override;

    virtual void OnBroken();

protected:
    void OnDestroy() override { DestroyAll(rope); }

private:
    GameObject& Hanging() const override { return Object(); }
};

}  // namespace varnock
