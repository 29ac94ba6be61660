#pragma once

#include <limits>
#include <optional>

#include "engine/physics/rigidbody.h"

class b2Joint;
struct b2JointDef;

namespace varnock {

/// Ties its object's body to another. It is made before the next physics step, from where the two bodies are
/// by then, so set the public fields right after adding it. It lets go when the other body is destroyed.
class Joint2D : public Component {
public:
    /// When never set, it holds on to the world.
    Ref<Rigidbody2D> connectedBody;
    /// In its object's own units.
    Vec2 anchor{};
    /// A stronger pull removes the joint.
    float breakForce = std::numeric_limits<float>::infinity();
    bool collideConnected = false;

    void Declare(Settings& settings) override;
    void Validate() const override;

protected:
    virtual b2Joint* Create(b2Body& other, b2Body& own) = 0;
    /// Adds what every kind shares and makes the joint.
    b2Joint* Finish(b2JointDef& definition);
    Vec2 WorldAnchor() const { return Object().WorldPose().ToWorld(anchor); }

    /// Owned by the world; null until it is made.
    b2Joint* joint_ = nullptr;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    /// False when it should be tried again later.
    bool TryConnect();
};

class HingeJoint2D : public Joint2D {
public:
    void Declare(Settings& settings) override;
    void Validate() const override;

    /// The least and greatest turn from the starting angle, or none. They mirror with the object.
    void SetLimits(std::optional<Vec2> degrees);
    bool UsesMotor() const { return motorTorque_ > 0; }
    /// Degrees per second, counter-clockwise. It does not mirror with the object.
    float MotorSpeed() const { return motorSpeed_; }
    void SetMotorSpeed(float degreesPerSecond);

private:
    b2Joint* Create(b2Body& other, b2Body& own) override;
    void ApplySettings();

    std::optional<Vec2> limits_;
    float motorSpeed_ = 0;
    /// The most that the motor can give, as a force times field units; zero for no motor.
    float motorTorque_ = 0;
};

class FixedJoint2D : public Joint2D {
private:
    b2Joint* Create(b2Body& other, b2Body& own) override;
};

}  // namespace varnock
