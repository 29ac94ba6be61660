#pragma once

#include "engine/draw/camera.h"
#include "framework/states/updatable.h"
#include "play/ropes/rope_owner.h"

namespace varnock {

/// The target. Once cut loose it falls, and it breaks by leaving the field. On a level's bottle marker it
/// only gives the rope's length and what that hangs from.
class BottleCtrl : public ZoGameObject, public RopeOwner {
public:
    /// A copy for show, which never reports a break.
    bool isClone = false;
    /// Marks left by challenge rules; a bottle behaves the same with and without them.
    float health = 1;
    bool immortal = false;
    bool hidden = false;
    /// Destroyed along with the bottle.
    std::vector<Ref<GameObject>> Fracturer;
    Ref<Rigidbody2D> rigidBody;
    Ref<Camera> cullingCamera;
    /// What the rope hangs from; a fixed point when empty.
    Ref<Rigidbody2D> MoveJointRigibody;

    void Declare(Settings& settings) override;
    void Validate() const override { ValidateRope(); }

    /// It has been free for so long that it must have come to lie somewhere.
    bool WillNotBroken() const { return free && optimizationMade_; }
    void OnBroken();
    void Immortal() { immortal = true; }
    void FastDie();
    /// Bottles wear no shirts.
    void ApplySkin() {}
    void Hide();
    void SetCamera(Ref<Camera> camera) { cullingCamera = camera; }
    Ref<Camera> GetCamera() const { return cullingCamera; }

private:
    void Update() override;
    void OnDestroy() override;
    void OnFreed() override;
    GameObject& Hanging() const override { return Object(); }
    bool HasLeftField() const;

    float freeTime_ = 0;
    bool optimizationMade_ = false;
};

}  // namespace varnock
