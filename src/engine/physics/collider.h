#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"

class b2Fixture;

namespace varnock {

/// A shape of the nearest body on or above its object, or a static one when there is none. It follows its
/// object's scale and mirroring. Two colliders touch only if one of them is on a dynamic body.
class Collider2D : public Component {
public:
    void Declare(Settings& settings) override;

    /// A trigger reports contacts and blocks nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    float Friction() const { return friction_; }
    float Bounciness() const { return bounciness_; }
    /// Empty for a collider without a body.
    Ref<Rigidbody2D> AttachedBody() const;
    bool Contains(Vec2 worldPoint) const;
    /// From now on the two pass through each other.
    void Ignore(Collider2D& other);

protected:
    /// A convex polygon, or a circle about a single point.
    struct Outline {
        std::vector<Vec2> points;
        float radius = 0;
    };

    /// Around the collider's offset, in its object's own units.
    virtual Outline Shape() const = 0;
    /// Whether Box2D can make a polygon of these; it aborts on one that it can't.
    static bool IsSoundPolygon(const std::vector<Vec2>& points);

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void OnEnable() override { NoteChange(); }
    void OnDisable() override;
    void OnMoved() override;

    void NoteChange();
    void Sync();
    Pose PoseOnBody(const Ref<Rigidbody2D>& body) const;
    void Build(b2Body& body);
    void Unbuild();
    bool Ignores(Collider2D& other) const;

    Vec2 offset_{};
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    std::vector<Ref<Collider2D>> ignored_;

    // Owned by the world.
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;
    Ref<Rigidbody2D> builtOn_;
    Pose builtAt_;
    bool changed_ = false;
};

class BoxCollider2D : public Collider2D {
public:
    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    Outline Shape() const override;

    Vec2 size_{};
};

class CircleCollider2D : public Collider2D {
public:
    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    Outline Shape() const override { return {{Vec2(0)}, radius_}; }

    float radius_ = 0;
};

/// The convex hull of three to eight points.
class PolygonCollider2D : public Collider2D {
public:
    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    Outline Shape() const override { return {points_}; }

    std::vector<Vec2> points_;
};

}  // namespace varnock
