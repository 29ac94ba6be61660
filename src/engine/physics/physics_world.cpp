/*
 * Runs the Box2D world and links it to the components. A step brings noted changes into the world,
 * applies the gathered forces and then solves in sub-steps; objects are moved and touches
 * delivered after the last one and after those that brought touches. Box2D's callbacks come while
 * it is working, so they just answer or take notes, and handlers run between sub-steps, when the
 * world may be changed. Queries sync first, so they see changes made since the last step.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace varnock {
namespace {

constexpr float SUB_STEP_LENGTH = Time::FIXED_DELTA / SUB_STEPS;

class CircleQuery final : public b2QueryCallback {
public:
    CircleQuery(Vec2 centre, float radius, LayerMask layers) : layers_(layers) {
        circle_.m_p = ToMetres(centre);
        circle_.m_radius = radius / UNITS_PER_METRE;
        // The centre is already in world coordinates, so the circle needs no transform of its own.
        origin_.SetIdentity();
    }

    std::vector<Ref<Collider2D>> Run(const b2World& world) {
        b2AABB box;
        circle_.ComputeAABB(&box, origin_, 0);
        world.QueryAABB(this, box);
        return found_;
    }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D& collider = PhysicsWorld::ColliderOf(*fixture);
        // Box2D reports fixtures whose bounding boxes overlap, and those are larger than the
        // shapes. A circle near a box's corner can pass that test without touching, so the shapes
        // are compared too.
        if (layers_.Contains(collider.Object().layer) &&
            b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, origin_, fixture->GetBody()->GetTransform())) {
            found_.emplace_back(collider);
        }
        // False would end the query at this fixture.
        return true;
    }

    b2CircleShape circle_;
    b2Transform origin_;
    LayerMask layers_;
    std::vector<Ref<Collider2D>> found_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    // A force acts for the whole step, not only for its first quarter.
    world_.SetAutoClearForces(false);
    const b2BodyDef still;
    // Joints that hold on to the world use this as their other body.
    ground_ = world_.CreateBody(&still);
}

void PhysicsWorld::Sync() {
    // Bodies are placed before colliders are hung on them, and weighed after.
    for (const Ref<Rigidbody2D>& body : changedBodies_) {
        if (body) body->SyncPlacement();
    }
    for (const Ref<Collider2D>& collider : changedColliders_) {
        if (collider) collider->Sync();
    }
    for (const Ref<Rigidbody2D>& body : changedBodies_) {
        if (body) body->SyncMass();
    }
    changedColliders_.clear();
    changedBodies_.clear();
    // Comes last, since a joint needs the b2Bodies that the steps above provide. One whose body
    // isn't there yet stays listed for the next sync.
    std::erase_if(waitingJoints_, [](const Ref<Joint2D>& joint) { return !joint || joint->TryConnect(); });
}

void PhysicsWorld::Step() {
    world_.SetGravity(ToMetres(Physics::gravity));
    Sync();
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& body) { return !body; });
    for (const Ref<Rigidbody2D>& body : bodies_) body->BeginStep();
    // Follows Sync, so a force on a newly added body finds its b2Body.
    ApplyForces();

    for (int subStep = 1; subStep <= SUB_STEPS; ++subStep) {
        world_.Step(SUB_STEP_LENGTH, Physics::velocityIterations, Physics::positionIterations);
        // Checked after each sub-step, because a joint reports the reaction of the latest solve
        // only.
        BreakJoints(SUB_STEP_LENGTH);
        // Objects need to be in place only when somebody is about to look.
        if (subStep < SUB_STEPS && touches_.empty()) continue;
        // Objects move before the handlers run, so these see them where the touch left them. The
        // Sync afterwards lets the next sub-step work with whatever the handlers changed.
        MoveObjects();
        DeliverTouches();
        Sync();
    }
}

void PhysicsWorld::ApplyForces() {
    world_.ClearForces();
    // Taking the list leaves it empty, so a force lasts for one step; one whose body is gone is
    // dropped.
    for (const auto& [owner, force, point] : std::exchange(forces_, {})) {
        b2Body* body = owner ? owner->body_ : nullptr;
        // Without a point it acts on the centre of mass and causes no turning. The last argument
        // wakes a sleeping body.
        if (body) body->ApplyForce(ToMetres(force), point ? ToMetres(*point) : body->GetWorldCenter(), true);
    }
}

void PhysicsWorld::MoveObjects() {
    for (const Ref<Rigidbody2D>& entry : bodies_) {
        if (Rigidbody2D* body = entry.Get()) body->MoveObject();
    }
}

void PhysicsWorld::BreakJoints(float stepLength) {
    std::erase_if(breakableJoints_, [](const Ref<Joint2D>& joint) { return !joint || !joint->joint_; });
    for (const Ref<Joint2D>& joint : breakableJoints_) {
        // Tested again, in case a Remove earlier in this loop has ended this joint too.
        if (!joint || !joint->joint_) continue;
        // Box2D keeps an impulse, which the inverse of the sub-step turns into a force: 2 over
        // 0.005 seconds is 400. The whole step's length would make it too small.
        if (glm::length(ToUnits(joint->joint_->GetReactionForce(1 / stepLength))) > joint->breakForce)
            joint->Remove();
    }
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture& first = *contact->GetFixtureA();
    b2Fixture& second = *contact->GetFixtureB();
    const b2Vec2 relative = second.GetBody()->GetLinearVelocity() - first.GetBody()->GetLinearVelocity();
    // The world is locked during this call, so handlers can't run yet. The velocity has to be
    // taken now, before the solver answers the contact.
    touches_.push_back(
        {ColliderOf(first), ColliderOf(second), ToUnits(relative), first.IsSensor() || second.IsSensor()});
}

void PhysicsWorld::DeliverTouches() {
    for (const Touch& touch : std::exchange(touches_, {})) {
        // An earlier handler may have taken either side out of play.
        if (!touch.first || !touch.second || !touch.first->IsActive() || !touch.second->IsActive()) continue;
        Deliver({*touch.first, *touch.second, touch.relativeVelocity}, touch.isTrigger);
        // Each side gets the other's velocity minus its own. If the first moves at (3, 0) and the
        // second at (-2, 0), the first is told (-5, 0) and the second (5, 0).
        Deliver({*touch.second, *touch.first, -touch.relativeVelocity}, touch.isTrigger);
    }
}

void PhysicsWorld::Deliver(const Contact& contact, bool isTrigger) {
    for (const Ref<Component>& component : contact.own.Object().GetComponents<Component>()) {
        // A handler that ran just before may have removed or disabled this component.
        if (!component || !component->IsActive()) continue;
        Log::Guard(
            [&] { isTrigger ? component->OnTriggerEnter(contact) : component->OnCollisionEnter(contact); });
    }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    Collider2D& one = ColliderOf(*first);
    Collider2D& other = ColliderOf(*second);
    // Ignore writes to one collider's list only, so both are asked.
    return Layers::Collide(one.Object().layer, other.Object().layer) && !one.Ignores(other) &&
           !other.Ignores(one);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    Joint2D& owner = *reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
    // Box2D is about to free the joint; a pointer left behind would be destroyed a second time in
    // OnDisable.
    owner.joint_ = nullptr;
    // Its body may only have been switched off for a while.
    Add(owner);
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    Collider2D& owner = ColliderOf(*fixture);
    owner.fixture_ = nullptr;
    // Sync then looks for a body anew, so the collider moves to one further up or becomes static.
    owner.NoteChange();
}

std::vector<Ref<Collider2D>> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    PhysicsWorld::Get().Sync();
    return CircleQuery(centre, radius, layers).Run(PhysicsWorld::Get().World());
}

Ref<Collider2D> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    const auto found = OverlapCircle(point, 0, layers);
    // With several hits this is the first that Box2D reported, which says nothing about which is
    // in front.
    return found.empty() ? nullptr : found.front();
}

}  // namespace varnock
