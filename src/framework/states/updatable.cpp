/*
 * Lets a component that has died take its scene object with it, unless it is already destroyed.
 */
#include "framework/states/updatable.h"

#include "engine/scene/game_object.h"

namespace varnock {

void ZoGameObject::OnDead() {
    if (!IsDestroyed()) Object().Destroy();
}

}  // namespace varnock
