#pragma once

#include "engine/scene/game_object.h"

class b2Body;

namespace varnock {

enum class BodyType { Static, Kinematic, Dynamic };

/// Lets physics move its object. Its shape is the colliders on the object and on children without a body of
/// their own. Moving the object by hand teleports the body.
class Rigidbody2D : public Component {
public:
    void Declare(Settings& settings) override;
    void Validate() const override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    /// A mass of zero is raised to the least that the solver can handle.
    void SetMass(float mass);
    float Mass() const { return mass_; }
    void SetGravityScale(float scale);
    /// Whether it is swept against other moving bodies too, so that it cannot pass through them.
    void SetContinuous(bool continuous);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Acts during the next step.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class Collider2D;
    friend class Joint2D;
    friend class PhysicsWorld;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    void NoteShapeChange();
    void SyncPlacement();
    void SyncMass();
    void BeginStep();
    void MoveObject();

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    /// Makes it harder to turn than its shape says; light rope segments would otherwise never stop spinning.
    float inertiaScale_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool fixedRotation_ = false;
    bool continuous_ = false;
    // What it starts with, and keeps while it is out of the world.
    Vec2 velocity_{};
    float angularVelocity_ = 0;

    /// Owned by the world; null while disabled.
    b2Body* body_ = nullptr;
    bool movedByHand_ = false;
    bool movingObject_ = false;
    bool shapeChanged_ = false;
    // Its shape's centre, and inertia for each unit of mass, in metres. They outlast the colliders.
    Vec2 centre_{};
    float unitInertia_ = 0.01f;
    /// x, y and rotation when the step began.
    Vec3 stepStart_{};
};

}  // namespace varnock
