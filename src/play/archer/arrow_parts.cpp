/*
 * Forwards what the head and shaft colliders touch to the arrow in `context`; the head also passes
 * the touched body, which the arrow needs to attach itself.
 */
#include "play/archer/arrow_parts.h"

#include "engine/physics/physics.h"
#include "engine/templates/settings.h"

namespace varnock {

void ArrowPart::Declare(Settings& settings) {
    settings.Require("context", context);
}

void ArrowHeadController::OnTriggerEnter(const Contact& contact) {
    context->OnHeadContact(contact.OtherTag(), contact.OtherObject(), contact.other.AttachedBody());
}

void ArrowBodyController::OnCollisionEnter(const Contact& contact) {
    context->OnBodyContact(contact.OtherTag(), contact.OtherObject());
}

}  // namespace varnock
