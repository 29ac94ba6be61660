#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/templates/template.h"

namespace varnock {

/// From the hanging body up to the anchor. Entries of destroyed segments stay in the list.
using RopeSegments = std::vector<Ref<GameObject>>;

/// Hangs `body` on a new rope of `segment` templates, which rises from `headPos` above the body to `anchor`,
/// or to a fixed point when there is no anchor.
RopeSegments BuildRope(Rigidbody2D& body, Vec2 headPos, int count, const Template& segment,
                       Ref<Rigidbody2D> anchor);

/// What bottles and other hanging things share: a rope that can be cut once.
class RopeOwner {
public:
    /// Where the rope is tied.
    Ref<GameObject> head;
    int ropeSegments = 10;
    RopeSegments rope;
    /// The segments between the owner and the cut, while they fade.
    RopeSegments ropeBottom;
    bool free = false;
    bool broken = false;

    virtual ~RopeOwner() = default;

    void SetRope(RopeSegments segments) { rope = std::move(segments); }
    bool IsItYourRopeSegment(GameObject& ropeSegment) const;
    /// Cuts the rope there and frees the owner. False when it is free or broken, or the segment is not its
    /// own.
    bool TryToDestroyRopeSegment(GameObject& ropeSegment);
    /// From now on the rope cannot be hit.
    void Free();
    /// Sets the owner swinging gently.
    virtual void Rock();
    bool IsFree() const { return free; }
    bool IsBroken() const { return broken; }

protected:
    virtual GameObject& Hanging() const = 0;
    virtual void OnFreed();
    /// Whether what stays on the hook after a cut loses its bend limits. It is made light either way.
    virtual bool StumpDangles() const { return true; }

    void DeclareRope(Settings& settings);
    void ValidateRope() const;
};

}  // namespace varnock
