/*
 * Makes blasts and the things that they set off. An Explosion does its work in Awake: it either
 * sets off what it finds or pushes it. An explosive crate answers by creating an effect that may
 * hold another Explosion, so a chain of crates runs as nested calls within the first blast. The
 * isImpact_ flag of each crate is what ends that recursion.
 */
#include "play/props/explosives.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "services/vibration_controller.h"

namespace varnock {
namespace {

constexpr int DEBRIS_LAYER = 11;
constexpr float DEBRIS_FORCE = 100;
constexpr Vec2 DEBRIS_FORCE_POINT{1, 0};
constexpr float FADING_FORCE_FACTOR = 10;
constexpr float FIXED_FORCE_FACTOR = 100;

}  // namespace

void BaseExplosion::Declare(Settings& settings) {
    settings.Add("AffectRadius", AffectRadius);
}

void Explosion::Declare(Settings& settings) {
    BaseExplosion::Declare(settings);
    settings.Add("power", power);
    settings.Add("AddForceValue", AddForceValue);
    settings.Add("EffectLayer", EffectLayer);
}

void Explosion::Awake() {
    const Vec3 centre = Object().Position();
    // A crate that this sets off blasts at once, and may destroy what is further down the list.
    for (const Ref<Collider2D>& collider : Physics::OverlapCircle(centre, AffectRadius, EffectLayer)) {
        // AddExplosionForce dereferences the attached body, so a collider without one is left out,
        // even if it is explosive.
        if (collider && collider->AttachedBody()) AddExplosionForce(*collider, power, centre, AffectRadius);
    }
    if (Mavo::VibrationController::Instance()) Mavo::VibrationController::Impact(HapticKind::LightImpact);
}

void Explosion::AddExplosionForce(Collider2D& col, float expForce, Vec3 expPosition, float expRadius) const {
    const auto destructible = col.Object().GetComponent<BaseExploseByOther>();
    // What can be set off is not pushed as well. With the flag off it is pushed like any other
    // body.
    if (destructible && destructible->isImpactByOtherExplosion) return destructible->InitiativeImpact();

    Rigidbody2D& body = *col.AttachedBody();
    const Vec3 offset = body.Object().Position() - expPosition;
    const Vec2 away = Normalized(offset);
    if (col.Object().layer == DEBRIS_LAYER) {
        body.AddForceAtPosition(away * DEBRIS_FORCE, DEBRIS_FORCE_POINT);
    } else if (AddForceValue == 1) {
        // With power 100 and radius 5, a body 2 away gets 100 * 0.6 * 10 = 600. The distance is
        // taken to the body's position, which can lie outside the radius although its collider
        // overlaps it; the max then gives no push instead of a pull.
        body.AddForce(away * expForce * std::max(0.0f, 1 - glm::length(offset) / expRadius) *
                      FADING_FORCE_FACTOR);
    } else {
        // A value of 3 gives a force of 300 at any distance, 0 gives none, and a negative one
        // pulls inwards.
        body.AddForce(away * (AddForceValue * FIXED_FORCE_FACTOR));
    }
}

void BaseExploseByOther::Declare(Settings& settings) {
    BaseExplosion::Declare(settings);
    settings.Add("isImpactByOtherExplosion", isImpactByOtherExplosion);
    settings.Add("destroyEffect", destroyEffect);
    settings.Add("excludeToTriggerImpact", excludeToTriggerImpact);
    settings.Add("eventsOnImpact", eventsOnImpact);
    // The method is virtual, so the operation runs the override of the actual class.
    settings.Operation("InitiativeImpact", this, &BaseExploseByOther::InitiativeImpact);
}

void BaseExploseByOther::GoOff(const GameObject::Prepare& prepareEffect) {
    // The flag must be set before the effect is made. The new blast can find this very object,
    // which is not destroyed yet, and call back into here.
    if (std::exchange(isImpact_, true)) return;
    if (destroyEffect) {
        destroyEffect.Instantiate({}, [&](GameObject& effect) {
            // Explosion::Awake takes its centre from this position, so it has to be set while the
            // effect is being prepared. The same goes for the radius and force that
            // DestroyByImpact writes.
            effect.SetPosition(Object().Position());
            if (prepareEffect) prepareEffect(effect);
        });
        eventsOnImpact.Invoke();
    }
    Object().Destroy();
}

void DestroyByImpact::Declare(Settings& settings) {
    BaseExploseByOther::Declare(settings);
    settings.Add("impactRezistence", impactRezistence);
    settings.Add("forceToRigibody", forceToRigibody);
    settings.Add("isSwitchTNT", isSwitchTNT);
}

void DestroyByImpact::InitiativeImpact() {
    // Written into this blast alone, so that no other crate inherits them.
    GoOff([this](GameObject& effect) {
        if (const auto blast = effect.GetComponent<Explosion>()) {
            blast->AffectRadius = AffectRadius;
            blast->AddForceValue = forceToRigibody;
        }
    });
}

void DestroyByImpact::OnCollisionEnter(const Contact& contact) {
    if (isSwitchTNT || std::ranges::count(excludeToTriggerImpact, Ref(contact.OtherObject())) > 0) return;
    // The relative speed counts, so a crate that falls onto still ground can go off as well. A hit
    // at exactly the limit does nothing.
    if (glm::length(contact.relativeVelocity) > impactRezistence) InitiativeImpact();
}

}  // namespace varnock
