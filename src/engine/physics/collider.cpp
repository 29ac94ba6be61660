/*
 * Keeps a Box2D fixture in step with a collider component. Changes are only noted with
 * PhysicsWorld, whose Sync later calls the collider's own; that finds the body, works out the
 * collider's pose on it and rebuilds the fixture if either differs. Without a Rigidbody2D the
 * fixture sits on a static body that belongs to this one collider. The derived shapes supply an
 * outline in their object's units, which Build scales, checks and hands to Box2D.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

// Box2D welds points closer than a fifth of a unit and needs some area left afterwards.
constexpr float MIN_POINT_DISTANCE = 0.5f;
// Compared with a cross product, which is twice a triangle's area.
constexpr float MIN_DOUBLE_AREA = 1;

// Depth is left out, so moving along z alone doesn't rebuild anything. The comparison is exact:
// the slightest other difference counts as a new place.
bool IsSamePlace(const Pose& first, const Pose& second) {
    return Vec2(first.position) == Vec2(second.position) && first.rotation == second.rotation &&
           first.scale == second.scale;
}

}  // namespace

void Collider2D::Declare(Settings& settings) {
    settings.Add("offset", offset_);
    settings.Add("isTrigger", isTrigger_);
    settings.Add("friction", friction_);
    settings.Add("bounciness", bounciness_);
    settings.Add("ignores", ignored_);
}

void Collider2D::SetTrigger(bool isTrigger) {
    if (isTrigger == std::exchange(isTrigger_, isTrigger)) return;
    // Made anew, so that what it already overlaps is reported as the new kind of contact.
    Unbuild();
    // The missing fixture is what makes the next Sync build one, as body and pose are unchanged.
    // An inactive collider is noted when it is enabled.
    NoteChange();
}

Ref<Rigidbody2D> Collider2D::AttachedBody() const {
    // An inactive body is passed over, so the collider then joins the next active one further up.
    for (const GameObject* object = &Object(); object; object = object->Parent().Get()) {
        const Ref<Rigidbody2D> body = object->GetComponent<Rigidbody2D>();
        if (body && body->IsActive()) return body;
    }
    return {};
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    // Pending moves and rebuilds have to be in the world before it is asked.
    PhysicsWorld::Get().Sync();
    return fixture_ && fixture_->TestPoint(ToMetres(worldPoint));
}

void Collider2D::OnDisable() {
    Unbuild();
}

void Collider2D::OnMoved() {
    // When physics moves the body, the collider's place on it stays the same.
    if (!builtOn_ || !builtOn_->movingObject_) NoteChange();
}

void Collider2D::NoteChange() {
    // The flag keeps a collider from being listed twice between two syncs. It is raised only while
    // active, since OnEnable notes the collider anyway.
    if (IsActive() && !std::exchange(changed_, true)) PhysicsWorld::Get().NoteChange(*this);
}

Pose Collider2D::PoseOnBody(const Ref<Rigidbody2D>& body) const {
    // Composed from local placements, which unlike world positions don't pick up rounding as the body moves.
    std::vector<const GameObject*> path;
    // Without a body the path stays empty, and the pose is just the object's own world scale.
    const GameObject* holder = body ? &body->Object() : &Object();
    for (const GameObject* object = &Object(); object != holder; object = object->Parent().Get())
        path.push_back(object);

    // Position and rotation are left out because the b2Body carries them. A b2Body has no scale,
    // so that has to go into the shape. The path was gathered from the collider upwards and is
    // applied in reverse, from the holder down.
    Pose pose{.scale = holder->WorldPose().scale};
    for (auto step = path.rbegin(); step != path.rend(); ++step) pose = pose.Child((*step)->LocalPose());
    return pose;
}

void Collider2D::Sync() {
    changed_ = false;
    if (!IsActive()) return;

    const Ref<Rigidbody2D> body = AttachedBody();
    const Pose pose = PoseOnBody(body);
    if (body != builtOn_ || !IsSamePlace(pose, builtAt_)) Unbuild();
    builtOn_ = body;
    builtAt_ = pose;

    if (!body) {
        const b2BodyDef still;
        if (!ownBody_) ownBody_ = PhysicsWorld::Get().World().CreateBody(&still);
        // For a collider without a body, the pose holds nothing but scale. Moving or turning it
        // therefore keeps the fixture and just places the static body again.
        ownBody_->SetTransform(ToMetres(Object().Position()), glm::radians(Object().Rotation()));
    }
    if (!fixture_) Build(body ? *body->body_ : *ownBody_);
}

void Collider2D::Build(b2Body& body) {
    Outline outline = Shape();
    std::vector<b2Vec2> corners;
    for (Vec2& point : outline.points) {
        // The offset is added before the pose, so it scales, turns and mirrors with the object.
        point = builtAt_.ToWorld(point + offset_);
        corners.push_back(ToMetres(point));
    }

    // Scaled down to nothing, it has no shape until it grows again.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    if (outline.radius > 0) {
        circle.m_p = corners.front();
        // A circle can't become an ellipse, so the larger scale counts: radius 10 at scale (-2, 1)
        // becomes 20 units.
        circle.m_radius = outline.radius * std::max(std::abs(builtAt_.scale.x), std::abs(builtAt_.scale.y)) /
                          UNITS_PER_METRE;
        if (circle.m_radius < b2_linearSlop) return;
        definition.shape = &circle;
    } else {
        // Validate saw the points unscaled. A box of 10 by 10 at scale 0.04 has sides of 0.4, too
        // short for Box2D. The fixture then stays null, and each later Sync tries again.
        if (!IsSoundPolygon(outline.points)) return;
        // Set takes the convex hull and orders it itself, so a mirrored outline needs no
        // reversing.
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        definition.shape = &polygon;
    }
    definition.isSensor = isTrigger_;
    definition.friction = friction_;
    definition.restitution = bounciness_;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture_ = body.CreateFixture(&definition);
    if (builtOn_) builtOn_->NoteShapeChange();
}

void Collider2D::Unbuild() {
    if (fixture_) {
        b2Body& body = *fixture_->GetBody();
        // Box2D leaves what lay on it asleep in mid-air.
        for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
            edge->other->SetAwake(true);
        body.DestroyFixture(std::exchange(fixture_, nullptr));
        if (builtOn_) builtOn_->NoteShapeChange();
    }
    // The fixture is already gone here. Destroying the body with it would call SayGoodbye, which
    // notes the collider as changed again.
    if (ownBody_) PhysicsWorld::Get().World().DestroyBody(std::exchange(ownBody_, nullptr));
}

void Collider2D::Ignore(Collider2D& other) {
    std::erase_if(ignored_, [](const Ref<Collider2D>& collider) { return !collider; });
    ignored_.emplace_back(other);
    // Makes Box2D ask ShouldCollide again for contacts that exist already. One entry is enough, as
    // that asks both sides.
    if (fixture_) fixture_->Refilter();
}

bool Collider2D::Ignores(Collider2D& other) const {
    return std::ranges::find(ignored_, Ref(other)) != ignored_.end();
}

bool Collider2D::IsSoundPolygon(const std::vector<Vec2>& points) {
    if (points.size() > b2_maxPolygonVertices) return false;
    bool hasArea = false;
    for (std::size_t first = 0; first < points.size(); ++first) {
        for (std::size_t second = 0; second < first; ++second) {
            // Written as a negation so that NaN coordinates fail too.
            if (!(glm::distance(points[first], points[second]) >= MIN_POINT_DISTANCE)) return false;
            // Looks for one large enough triangle at the first point. Corners (0, 0), (2, 0) and
            // (0, 1) give a product of 2 and pass; points on a line, or fewer than three, give 0.
            const Vec2 a = points[first] - points[0];
            const Vec2 b = points[second] - points[0];
            hasArea = hasArea || std::abs(a.x * b.y - a.y * b.x) >= MIN_DOUBLE_AREA;
        }
    }
    return hasArea;
}

void BoxCollider2D::Declare(Settings& settings) {
    Collider2D::Declare(settings);
    settings.Require("size", size_);
}

void BoxCollider2D::Validate() const {
    if (!IsSoundPolygon(Shape().points)) throw ContentError("the box has no area");
}

Collider2D::Outline BoxCollider2D::Shape() const {
    const Vec2 half = size_ / 2.0f;
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

void CircleCollider2D::Declare(Settings& settings) {
    Collider2D::Declare(settings);
    settings.Require("radius", radius_);
}

void CircleCollider2D::Validate() const {
    // Build tells a circle by its positive radius; with zero it would be taken for a polygon of
    // one point.
    if (radius_ <= 0) throw ContentError("the circle has no area");
}

void PolygonCollider2D::Declare(Settings& settings) {
    Collider2D::Declare(settings);
    settings.Require("points", points_);
}

void PolygonCollider2D::Validate() const {
    // A dented outline passes this check, and its hull is what collides.
    if (!IsSoundPolygon(points_))
        throw ContentError("a polygon needs three to eight separate points around an area");
}

}  // namespace varnock
