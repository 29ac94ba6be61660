/*
 * Turns the first valid hit or touch into a lasting change of the level. Both contact callbacks
 * only decide whether the contact counts; SwitchOn then does all the work, once.
 */
#include "play/props/switch_ctrl.h"

#include "engine/physics/physics.h"
#include "play/destroy_all.h"

namespace varnock {
namespace {

constexpr float PRESSED_HEIGHT = 0.15f;

}  // namespace

void SwitchCtrl::Declare(Settings& settings) {
    settings.Add("impactRezistence", impactRezistence);
    settings.Add("childrenToDestroy", childrenToDestroy);
    settings.Add("childrenToSwitchState", childrenToSwitchState);
    settings.Add("onSwitchON", onSwitchON);
}

void SwitchCtrl::Validate() const {
    if (Object().ChildCount() == 0) throw ContentError("a switch needs a child to press flat");
}

void SwitchCtrl::OnCollisionEnter(const Contact& contact) {
    if (glm::length(contact.relativeVelocity) > impactRezistence) SwitchOn(contact);
}

void SwitchCtrl::OnTriggerEnter(const Contact& contact) {
    // The other collider may be the trigger instead, and that does not press a solid switch.
    if (contact.own.IsTrigger()) SwitchOn(contact);
}

void SwitchCtrl::SwitchOn(const Contact& contact) {
    // Set first, so that contacts caused by the changes below cannot press it again.
    if (std::exchange(isImpact_, true)) return;
    DestroyAll(childrenToDestroy);
    for (const Ref<GameObject>& object : childrenToSwitchState) {
        // Uses the object's own flag, so a hidden parent does not affect the result.
        if (object) object->SetActive(!object->IsActiveSelf());
    }
    GameObject& button = Object().Child(0);
    button.SetLocalScale({button.LocalScale().x, PRESSED_HEIGHT});
    contact.own.SetEnabled(false);
    onSwitchON.Invoke();
}

}  // namespace varnock
