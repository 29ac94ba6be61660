/*
 * Ties a scene object to a Box2D body that exists only while the component is enabled. Most
 * setters store their value and hand it to the body at once if there is one, but changes of mass,
 * shape or placement raise a flag and queue the body with PhysicsWorld. SyncPlacement and SyncMass
 * lower those flags and apply the change. BeginStep records where the body is, and MoveObject
 * later copies the result back to the object.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

constexpr float MIN_MASS = 1e-4f;

// OnEnable and SetType cast BodyType straight to b2BodyType, so the numbers must agree.
static_assert(static_cast<int>(BodyType::Kinematic) == b2_kinematicBody &&
              static_cast<int>(BodyType::Dynamic) == b2_dynamicBody);

Vec3 Placement(const b2Body& body) {
    return {ToUnits(body.GetPosition()), glm::degrees(body.GetAngle())};
}

/// The mass data of the body's solid colliders or of its triggers, at density 1.
b2MassData Weigh(const b2Body& body, bool triggers) {
    // The centre is a sum weighted by mass until SyncMass divides it: masses 2 at x = 0 and 1 at x
    // = 3 give 3, and 3 / 3 = 1. Inertias can be added because they all refer to the body's
    // origin.
    b2MassData total{0, {0, 0}, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor() != triggers) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        total = {total.mass + part.mass, total.center + part.mass * part.center, total.I + part.I};
    }
    return total;
}

}  // namespace

void Rigidbody2D::Declare(Settings& settings) {
    settings.Add("type", type_);
    settings.Add("mass", mass_);
    settings.Add("inertiaScale", inertiaScale_);
    settings.Add("gravityScale", gravityScale_);
    settings.Add("linearDrag", linearDrag_);
    settings.Add("angularDrag", angularDrag_);
    settings.Add("fixedRotation", fixedRotation_);
    settings.Add("continuous", continuous_);
    settings.Add("velocity", velocity_);
    settings.Add("angularVelocity", angularVelocity_);
}

void Rigidbody2D::Validate() const {
    if (mass_ <= 0 || inertiaScale_ <= 0 || linearDrag_ < 0 || angularDrag_ < 0) {
        throw ContentError("a body's mass and inertia must be positive, and its drag not negative");
    }
}

void Rigidbody2D::Awake() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody2D::OnEnable() {
    b2BodyDef definition;
    definition.type = static_cast<b2BodyType>(type_);
    definition.gravityScale = gravityScale_;
    definition.linearDamping = linearDrag_;
    definition.angularDamping = angularDrag_;
    definition.fixedRotation = fixedRotation_;
    definition.bullet = continuous_;
    body_ = PhysicsWorld::Get().World().CreateBody(&definition);

    // Needs body_ to be set, as do the calls below: without a body they would only store the value
    // or do nothing.
    SetVelocity(velocity_);
    SetAngularVelocity(angularVelocity_);
    OnMoved();
    NoteShapeChange();
    for (const Ref<Collider2D>& collider : Object().GetComponentsInChildren<Collider2D>())
        collider->NoteChange();
}

void Rigidbody2D::OnDisable() {
    velocity_ = Velocity();
    angularVelocity_ = AngularVelocity();
    // Box2D leaves what lay on it asleep in mid-air.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    // body_ is null before DestroyBody runs, so a callback during the destruction already finds no
    // body here.
    PhysicsWorld::Get().World().DestroyBody(std::exchange(body_, nullptr));
}

void Rigidbody2D::OnMoved() {
    // MoveObject's own move must not count as a teleport, hence movingObject_. The exchange comes
    // last, so an ignored move leaves the flag alone and repeated moves queue the body once.
    if (body_ && !movingObject_ && !std::exchange(movedByHand_, true)) PhysicsWorld::Get().NoteChange(*this);
}

void Rigidbody2D::NoteShapeChange() {
    if (body_ && !std::exchange(shapeChanged_, true)) PhysicsWorld::Get().NoteChange(*this);
}

void Rigidbody2D::SyncPlacement() {
    // The flag is lowered even without a body; otherwise one disabled while queued could not be
    // queued again after it is enabled.
    if (!std::exchange(movedByHand_, false) || !body_) return;
    // The body's angle counts whole turns, and its hinges depend on them.
    const float before = glm::degrees(body_->GetAngle());
    // With the body at 370 degrees and the object at 20, the difference is 10 and the body goes to
    // 380, not back to 20.
    const float angle = before + DeltaAngle(before, Object().Rotation());
    body_->SetTransform(ToMetres(Object().Position()), glm::radians(angle));
    stepStart_ = Placement(*body_);

    // SetTransform wakes nothing. The contact list still holds the touches from the old place, so
    // what rested on the body there can start to fall.
    body_->SetAwake(true);
    for (b2JointEdge* edge = body_->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void Rigidbody2D::SyncMass() {
    if (!std::exchange(shapeChanged_, false) || !body_) return;
    b2MassData shape = Weigh(*body_, false);
    // Triggers count only when no solid collider has mass. With neither, the last centre and
    // inertia stay in use.
    if (shape.mass <= 0) shape = Weigh(*body_, true);
    if (shape.mass > 0) {
        centre_ = Vec2(shape.center.x, shape.center.y) / shape.mass;
        // Moves the inertia from the body's origin to the centre of mass: mass 2, centre at 3 and
        // inertia 20 give 20 / 2 - 9 = 1. The floor keeps it above zero.
        unitInertia_ =
            std::max(shape.I / shape.mass - glm::dot(centre_, centre_), b2_linearSlop * b2_linearSlop);
    }
    // SetMassData expects inertia about the origin, so the offset is added back, unscaled.
    // Continuing with mass 5 and scale 2: 5 * (1 * 2 + 9) = 55.
    const b2MassData data{
        mass_, {centre_.x, centre_.y}, mass_ * (unitInertia_ * inertiaScale_ + glm::dot(centre_, centre_))};
    body_->SetMassData(&data);
}

void Rigidbody2D::BeginStep() {
    if (!body_) return;
    stepStart_ = Placement(*body_);
    const float limit = Physics::maxTranslationPerStep / Time::FIXED_DELTA;
    const Vec2 velocity = Velocity();
    // Keeps the direction: with a limit of 300, (300, 400) becomes (180, 240).
    if (glm::dot(velocity, velocity) > limit * limit) SetVelocity(Normalized(velocity) * limit);
}

void Rigidbody2D::MoveObject() {
    if (!body_) return;
    const Vec3 placement = Placement(*body_);
    // A moving parent carries along what doesn't move by itself.
    if (placement != stepStart_ || (movedByHand_ && type_ == BodyType::Dynamic)) {
        // A dynamic body overrules a move by its parent. For other types that did not move
        // themselves, movedByHand_ stays up and the next SyncPlacement takes them along.
        movingObject_ = true;
        Object().SetPositionAndRotation(placement, placement.z);
        movingObject_ = false;
        movedByHand_ = false;
    }
    // Must follow the move above, which clears the lag. Going from x = 10 to 14 gives -4.
    Object().SetStepLag(stepStart_ - placement);
}

void Rigidbody2D::SetType(BodyType type) {
    type_ = type;
    if (body_) body_->SetType(static_cast<b2BodyType>(type));
    // Box2D's SetType recomputes the mass from the fixtures, so ours has to be set again.
    NoteShapeChange();
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, MIN_MASS);
    NoteShapeChange();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
    // A sleeping body would ignore the new gravity until something else woke it.
    WakeUp();
}

void Rigidbody2D::SetContinuous(bool continuous) {
    continuous_ = continuous;
    if (body_) body_->SetBullet(continuous);
}

Vec2 Rigidbody2D::Velocity() const {
    return body_ ? ToUnits(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToMetres(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(Vec2 force) {
    PhysicsWorld::Get().AddForce(*this, force, std::nullopt);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    PhysicsWorld::Get().AddForce(*this, force, worldPoint);
}

bool Rigidbody2D::IsSleeping() const {
    return !body_ || !body_->IsAwake();
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace varnock
