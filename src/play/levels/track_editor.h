#pragma once

#include <array>
#include <vector>

#include "engine/physics/rigidbody.h"

namespace varnock {

/// Runs its object's second child, which has a body, back and forth along the first.
class TrackEditor : public Component {
public:
    /// Moves by velocity, which carries along what hangs from it or lies on it, and sets out towards the
    /// track's left end. Otherwise it moves by a tween and sets out towards the right end.
    bool isPhysicsMove = false;
    /// Seconds from end to end.
    float duration = 1;
    float m_trackLength = 100;
    /// Bodies that ride along until they are knocked off.
    std::vector<Ref<Rigidbody2D>> FixJointMoveChilds;

    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    void Start() override;
    void FixedUpdate() override;
    void Move();
    void TurnAround();

    std::array<Vec2, 2> ways_{};
    Ref<Rigidbody2D> rigidbody2D_;
};

}  // namespace varnock
