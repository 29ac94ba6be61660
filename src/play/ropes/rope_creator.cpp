/*
 * Adds an anchor setting, a check for head and body, and a mark for breaking to the shared rope
 * code.
 */
#include "play/ropes/rope_creator.h"

#include "engine/templates/settings.h"

namespace varnock {

void RopeCreator::Declare(Settings& settings) {
    DeclareRope(settings);
    settings.Add("MoveConnectRigibody", MoveConnectRigibody);
}

void RopeCreator::Validate() const {
    ValidateRope();
    if (!head || !Object().GetComponent<Rigidbody2D>())
        throw ContentError("a hanging object needs a head and a Rigidbody2D");
}

// A disabled component ignores the break.
void RopeCreator::OnBroken() {
    if (IsEnabled()) broken = true;
}

}  // namespace varnock
