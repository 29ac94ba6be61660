/*
 * Shows an aim by moving, turning and scaling the object of one sprite, which is looked up and
 * hidden on Awake.
 */
#include "play/aim/aim.h"

#include "engine/core/content.h"
#include "engine/scene/game_object.h"

namespace varnock {
namespace {

constexpr float EXTRA_THICKNESS = 0.2f;
constexpr float TOUCH_BAR_Z = -0.5f;

}  // namespace

void SpriteAim::Validate() const {
    if (!Object().GetComponent<SpriteRenderer>()) throw ContentError("this aim needs a SpriteRenderer");
}

void SpriteAim::Awake() {
    sprite_ = Object().GetComponent<SpriteRenderer>();
    Hide();
}

void AimDefault::SetPosition(Vec3 pos) {
    Object().SetLocalPosition(pos);
}

void AimDefault::SetRotation(float degrees) {
    Object().SetLocalRotation(degrees);
}

void AimDefault::SetPower(float power) {
    // Power 0.5 gives a scale of 0.5 by 0.7, so a weak aim keeps some thickness.
    Object().SetLocalScale({power, power + EXTRA_THICKNESS});
}

void AimTouchBar::SetPosition(Vec3 pos) {
    Object().SetPosition(Vec3(Vec2(pos), TOUCH_BAR_Z));
}

}  // namespace varnock
