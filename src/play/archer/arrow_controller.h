#pragma once

#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace varnock {

class BottleCtrl;

/// How a stuck arrow holds on.
enum class ColliderBodyType { Static, Soft, Dynamic, FakeSoft };

/// An arrow: it follows its flight with its nose, cuts ropes, sticks in what is soft enough, and tells once
/// whether the shot did any good.
class ArrowController : public Component {
public:
    /// The least speeds for sticking in, and for hurting before any contact.
    static constexpr float magnitudeToStickIN = 800;
    static constexpr float magnitudeToStickIN2 = 500;
    /// Seconds for which a stuck arrow still cuts.
    static constexpr float maxStickInLiveTime = 0.35f;

    /// The shot's result. Each listener hears one at most.
    Signal<bool> isThisArroHadSuccess;
    Ref<Rigidbody2D> body;
    Ref<Collider2D> ropeDestructor;
    Ref<SpriteRenderer> arrowBodySprite;
    Ref<Camera> cullingCamera;
    /// The bottles whose ropes it has cut.
    int savesCount = 0;
    /// Its velocity before the latest physics step, and so before whatever it has just hit.
    Vec2 lastVelocity{};

    void Declare(Settings& settings) override;

    void SetVelocity(Vec2 velocity);
    void SetCamera(Ref<Camera> camera) { cullingCamera = camera; }
    void CallWhenArrowStateChange(bool isSuccess);
    void ClearCall() { isThisArroHadSuccess.Clear(); }

    // Contacts.
    void OnHeadContact(std::string_view tag, GameObject& obj, Ref<Rigidbody2D> anotherBody);
    void OnBodyContact(std::string_view tag, GameObject& obj);
    void TryStickIn(Ref<Rigidbody2D> anotherBody, ColliderBodyType type, std::string_view tag = {});
    void TryToPlayReboundSound();
    /// From now on, coming to rest counts as a miss.
    void StartCheckArrowVelocity();
    /// Counts the bottle, unless it is counted already.
    void OnBrokenBottle(Ref<BottleCtrl> bottle);
    /// Turns the nose towards the flight: by a step's worth, or at once when `forced`.
    void CalcDirection(bool forced);

    /// The shaft's; empty once the arrow has been stuck for a while.
    Ref<Collider2D> BodyCollider() const;
    bool IsStickIn() const { return isStickIn_; }
    /// It has been stuck for long enough that nothing more will come of it.
    bool WillNotSave() const;
    /// Whether a round without arrows should wait for this one.
    bool MayStillSave() const;
    bool CanCutTheRope() const { return !isStickIn_ || stickInTime_ < maxStickInLiveTime; }
    bool CanStickIn() const;
    bool CanInjure() const;
    int GetSavedCount() const { return savesCount; }
    void OnAnyContact() { wasAnyContact_ = true; }
    bool WasAnyContact() const { return wasAnyContact_; }
    void OnDoInjure() { wasInjure_ = true; }
    void OnContactWithManBody(Ref<Rigidbody2D>) { wasBodyContact_ = true; }
    /// Slows it down.
    void onKillRope();
    void ResumeFly() { body->SetVelocity(lastVelocity); }
    void ReduceMass() {}

private:
    void Start() override;
    void Update() override { Appear(); }
    void FixedUpdate() override;
    void Appear();
    void Trim();
    void TryToInjure(GameObject& part, Ref<Rigidbody2D> partBody);
    void CutBottleRope(GameObject& segment);
    void Attach(Ref<Rigidbody2D> anotherBody, ColliderBodyType type);
    void CheckOutOfScreen();
    Routine WatchForRest();

    std::vector<Ref<BottleCtrl>> bottles_;
    float age_ = 0;
    float stickInTime_ = 0;
    int ropesKilled_ = 0;
    bool visible_ = false;
    bool isStickIn_ = false;
    bool optimizationMade_ = false;
    bool isHadStartCheckVelo_ = false;
    bool wasAnyContact_ = false;
    bool wasBodyContact_ = false;
    bool wasInjure_ = false;
    bool wasReboundSound_ = false;
};

}  // namespace varnock
