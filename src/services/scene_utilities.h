#pragma once

#include <span>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

/// The small services that work on the scene.
namespace varnock::Mavo::Utilities {

void GoToScene(std::string sceneName);
/// Ends when that much unscaled time has passed since it was started.
Routine CRWaitForRealSeconds(float time);

/// Objects that are gone are skipped.
void SetBatchObjectsDisable(std::span<const Ref<GameObject>> objs);
/// Activates or deactivates the direct children.
void SetChildState(GameObject& parent, bool state);
/// The first of those nearest to the point. An empty list is logged as an error.
Ref<Collider2D> GetMinDistanceObject(std::span<const Ref<Collider2D>> objects, Vec3 worldPos);

}  // namespace varnock::Mavo::Utilities
