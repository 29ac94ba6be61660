#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

// For the physics folder's own source files and the frame loop only.
namespace varnock {

inline constexpr float UNITS_PER_METRE = 85;
/// With one Box2D step for each of ours, a fast arrow misses every other rope and long ropes stretch by a
/// tenth.
inline constexpr int SUB_STEPS = 4;

inline b2Vec2 ToMetres(Vec2 units) {
    return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE};
}

inline Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * UNITS_PER_METRE;
}

/// Keeps Box2D and the scene in step. Components only note what changed; `Sync` brings the world up to date,
/// so a level can be placed, mirrored and jointed in any order within a frame.
class PhysicsWorld final : private b2ContactListener, private b2ContactFilter, private b2DestructionListener {
public:
    static PhysicsWorld& Get();

    /// Advances by one fixed step and delivers its contacts.
    void Step();
    void Sync();

    b2World& World() { return world_; }
    /// What joints without a second body hold on to.
    b2Body& Ground() { return *ground_; }

    void Add(Rigidbody2D& body) { bodies_.emplace_back(body); }
    void Add(Joint2D& joint) { waitingJoints_.emplace_back(joint); }
    void WatchForBreaking(Joint2D& joint) { breakableJoints_.emplace_back(joint); }
    void NoteChange(Rigidbody2D& body) { changedBodies_.emplace_back(body); }
    void NoteChange(Collider2D& collider) { changedColliders_.emplace_back(collider); }

    /// Held back until the next step, so that a force added between sub-steps still acts for a whole one.
    void AddForce(Rigidbody2D& body, Vec2 force, std::optional<Vec2> point) {
        forces_.push_back({body, force, point});
    }

    static Collider2D& ColliderOf(b2Fixture& fixture) {
        return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
    }

private:
    struct Touch {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        Vec2 relativeVelocity;
        bool isTrigger;
    };

    struct Force {
        Ref<Rigidbody2D> body;
        Vec2 force;
        std::optional<Vec2> point;
    };

    PhysicsWorld();

    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void ApplyForces();
    void MoveObjects();
    void BreakJoints(float stepLength);
    void DeliverTouches();
    static void Deliver(const Contact& contact, bool isTrigger);

    b2World world_{{0, 0}};
    b2Body* ground_ = nullptr;
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::vector<Ref<Rigidbody2D>> changedBodies_;
    std::vector<Ref<Collider2D>> changedColliders_;
    std::vector<Ref<Joint2D>> waitingJoints_;
    std::vector<Ref<Joint2D>> breakableJoints_;
    std::vector<Touch> touches_;
    std::vector<Force> forces_;
};

}  // namespace varnock
