/*
 * Makes Box2D joints for the joint components once both bodies exist. Enabling one hands it to
 * PhysicsWorld, whose Sync calls TryConnect until that returns true. The derived class fills in a
 * definition in Create, and Finish adds the shared part. When Box2D destroys the joint along with
 * a body, the world clears `joint_` and lets the component wait again.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"
#include "engine/templates/settings.h"

namespace varnock {

void Joint2D::Declare(Settings& settings) {
    settings.Add("connectedBody", connectedBody);
    settings.Add("anchor", anchor);
    settings.Add("breakForce", breakForce);
    settings.Add("collideConnected", collideConnected);
}

void Joint2D::Validate() const {
    const Ref<Rigidbody2D> own = Object().GetComponent<Rigidbody2D>();
    // An empty `connectedBody` passes, as it stands for the world.
    if (!own || own == connectedBody)
        throw ContentError("a joint needs a body on its object and another to hold");
}

void Joint2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Joint2D::OnDisable() {
    if (joint_) PhysicsWorld::Get().World().DestroyJoint(std::exchange(joint_, nullptr));
}

bool Joint2D::TryConnect() {
    const Ref<Rigidbody2D> own = Object().GetComponent<Rigidbody2D>();
    // A reference to a destroyed body differs from null yet tests false. That tells a joint that
    // has lost its partner from one that was meant to hold on to the world.
    const bool toWorld = connectedBody == nullptr;
    // True here means that waiting is pointless, not that a joint was made.
    if (joint_ || !IsActive() || !own || own == connectedBody || (!toWorld && !connectedBody)) return true;

    PhysicsWorld& world = PhysicsWorld::Get();
    b2Body* other = toWorld ? &world.Ground() : connectedBody->body_;
    if (!other || !own->body_) return false;

    joint_ = Create(*other, *own->body_);
    // Box2D doesn't wake bodies for a new joint, so sleeping ones would ignore it.
    own->WakeUp();
    other->SetAwake(true);
    // An infinite force can't be exceeded, so such joints aren't watched.
    if (std::isfinite(breakForce)) world.WatchForBreaking(*this);
    return true;
}

b2Joint* Joint2D::Finish(b2JointDef& definition) {
    definition.collideConnected = collideConnected;
    // Lets SayGoodbye find the component from the b2Joint.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    return PhysicsWorld::Get().World().CreateJoint(&definition);
}

void HingeJoint2D::Declare(Settings& settings) {
    Joint2D::Declare(settings);
    settings.Add("limits", limits_);
    settings.Add("motorSpeed", motorSpeed_);
    settings.Add("motorTorque", motorTorque_);
    settings.Operation("SetMotorSpeed", this, &HingeJoint2D::SetMotorSpeed);
}

void HingeJoint2D::Validate() const {
    Joint2D::Validate();
    if (limits_ && limits_->x > limits_->y)
        throw ContentError("a hinge's lower limit is above its upper one");
}

void HingeJoint2D::SetLimits(std::optional<Vec2> degrees) {
    limits_ = degrees;
    ApplySettings();
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    ApplySettings();
}

b2Joint* HingeJoint2D::Create(b2Body& other, b2Body& own) {
    b2RevoluteJointDef definition;
    // The bodies' present angle to each other becomes zero, from which the limits count. With
    // `own` as the second body, a positive speed turns it counter-clockwise against the other.
    definition.Initialize(&other, &own, ToMetres(WorldAnchor()));
    // Set before TryConnect does so, because ApplySettings returns early while it is null.
    joint_ = Finish(definition);
    ApplySettings();
    return joint_;
}

void HingeJoint2D::ApplySettings() {
    if (!joint_) return;
    auto& hinge = static_cast<b2RevoluteJoint&>(*joint_);
    hinge.EnableLimit(limits_.has_value());
    if (limits_) {
        const Vec2 limits = glm::radians(Object().WorldPose().IsMirrored() ? -*limits_ : *limits_);
        // Mirroring swaps the order: -10 to 45 negates to 10 and -45, and Box2D needs the lower
        // one first.
        hinge.SetLimits(std::min(limits.x, limits.y), std::max(limits.x, limits.y));
    }
    hinge.EnableMotor(UsesMotor());
    hinge.SetMotorSpeed(glm::radians(motorSpeed_));
    // A torque is a force times a length, and the force holds a length itself, hence the square.
    hinge.SetMaxMotorTorque(motorTorque_ / (UNITS_PER_METRE * UNITS_PER_METRE));
}

b2Joint* FixedJoint2D::Create(b2Body& other, b2Body& own) {
    b2WeldJointDef definition;
    definition.Initialize(&other, &own, ToMetres(WorldAnchor()));
    return Finish(definition);
}

}  // namespace varnock
