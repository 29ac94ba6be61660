#pragma once

#include <vector>

#include "engine/templates/event.h"
#include "engine/templates/template.h"

namespace varnock {

class Collider2D;

class BaseExplosion : public Component {
public:
    float AffectRadius = 5;

    void Declare(Settings& settings) override;
};

/// The moment it is made, it sets off or pushes everything in its radius.
class Explosion : public BaseExplosion {
public:
    float power = 100;
    /// 1 for a push that weakens with the distance; any other value is a fixed strength.
    int AddForceValue = 1;
    LayerMask EffectLayer;

    void Declare(Settings& settings) override;
    void AddExplosionForce(Collider2D& col, float expForce, Vec3 expPosition, float expRadius) const;

private:
    void Awake() override;
};

/// Something that a blast or a switch can destroy, once.
class BaseExploseByOther : public BaseExplosion {
public:
    bool isImpactByOtherExplosion = false;
    /// Left in its place, at the top of the scene.
    Template destroyEffect;
    /// Objects whose hits never set it off.
    std::vector<Ref<GameObject>> excludeToTriggerImpact;
    Event eventsOnImpact;

    void Declare(Settings& settings) override;
    /// Sets it off now.
    virtual void InitiativeImpact() {}

protected:
    void GoOff(const GameObject::Prepare& prepareEffect);

private:
    bool isImpact_ = false;
};

class DestoryByExplosion : public BaseExploseByOther {
public:
    void InitiativeImpact() override { GoOff({}); }
};

/// An explosive crate, which a hard enough hit sets off too.
class DestroyByImpact : public BaseExploseByOther {
public:
    /// The speed that a hit must exceed.
    float impactRezistence = 5;
    /// The `AddForceValue` of its blast.
    int forceToRigibody = 1;
    /// Only blasts and switches set it off.
    bool isSwitchTNT = false;

    void Declare(Settings& settings) override;
    void InitiativeImpact() override;

private:
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace varnock
