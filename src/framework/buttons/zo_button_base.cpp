/*
 * Holds what the sprite buttons share: the scalable hit box, the call to the handler and the click
 * sound.
 */
#include "framework/buttons/zo_button_base.h"

#include "engine/templates/settings.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"

namespace varnock {

void ZoButtonBase::Declare(Settings& settings) {
    ZoGuiObject::Declare(settings);
    settings.Add("hitZoneScaleX", hitZoneScaleX);
    settings.Add("hitZoneScaleY", hitZoneScaleY);
}

void ZoButtonBase::IncreaceHitZone(float scaleX, float scaleY) {
    hitZoneScaleX = scaleX;
    hitZoneScaleY = scaleY;
}

bool ZoButtonBase::IsInBox(const SpriteRenderer& reference, float factor, Vec2 point) const {
    // This is a reach to each side of the button's own position, not a full width. With scales of
    // 1 and a factor of 0.5, a sprite 80 wide reaches 40.
    const Vec2 reach = reference.Bounds().Size() * Vec2(hitZoneScaleX, hitZoneScaleY) *
                       reference.Object().LocalScale() * factor;
    const Vec2 offset = glm::abs(point - Vec2(Object().Position()));
    return offset.x < reach.x && offset.y < reach.y;
}

void ZoButtonBase::Fire() const {
    // The handler is copied first, so replacing the callback from inside it does not destroy the
    // function that is running.
    if (const std::function<void()> handler = callback) handler();
}

void ZoButtonBase::PlayClick() {
    ZoSoundManager::GetInstance().PlaySound(Sounds::CLICK, 1);
}

}  // namespace varnock
