#pragma once

#include <vector>

#include "engine/draw/camera.h"
#include "play/destroy_all.h"
#include "play/hangman/hangman_parts.h"
#include "play/ropes/rope_owner.h"

namespace varnock {

/// A straw doll on a rope, whose health drains until the rope is cut. No round hangs one.
class HangmanController : public ZoGameObject, public RopeOwner {
public:
    /// From 0 to 1.
    float health = 1;
    Ref<Rigidbody2D> headBody;
    /// What the rope hangs from; a fixed point when empty.
    Ref<Rigidbody2D> anchor;
    /// Each has a body.
    std::vector<Ref<GameObject>> allBodyPaths;
    Ref<HealthBarController> healthBar;
    Ref<BubbleHint> bubbleHint;
    Ref<SpriteRenderer> face;
    Sprite faceNormal, faceDamaged, faceDead, faceHappy;
    /// Where the shirt goes.
    Ref<SpriteRenderer> torso, leftUpperHand, rightUpperHand;

    void Declare(Settings& settings) override;
    void Validate() const override { ValidateRope(); }
    void UpdateLogic(float dt) override;

    bool IsAlive() const { return alive_; }
    bool IsSaved() const { return free; }
    void Save() { Free(); }
    void OnArrowDamage(bool poisoned, Ref<Rigidbody2D> body, Vec2 arrowVelocity);
    void Rock() override;

    // The shirt and hat that the player has chosen.
    void ApplySkin();
    void ApplyHat();

    void Immortal();
    void FastDie();
    void SetZeroDieSpeed() { dieSpeed_ = 0; }
    void HideHealthBar();
    void ShowHealthBar();
    /// Removes the body and what is left of its rope.
    void Hide();
    void SetCamera(Ref<Camera> camera) { cullingCamera_ = camera; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { DestroyAll(rope); }
    GameObject& Hanging() const override { return Object(); }
    void OnFreed() override;
    bool StumpDangles() const override { return false; }

    void Damage(float amount);
    void Die();
    void DropHealthBar();
    void UpdateFace(float dt);
    void DropHat(Vec2 arrowVelocity);

    Ref<Camera> cullingCamera_;
    Ref<GameObject> hat_;
    float dieSpeed_ = 0;
    float painTime_ = -1;
    bool alive_ = true;
    bool immortal_ = false;
    bool hidden_ = false;
};

}  // namespace varnock
