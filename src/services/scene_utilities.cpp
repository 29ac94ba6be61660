/*
 * Thin helpers over the engine's scene, wait and object calls, none of which keeps state between
 * calls.
 */
#include "services/scene_utilities.h"

#include <limits>

#include "engine/scene/scene.h"

namespace varnock::Mavo::Utilities {

void GoToScene(std::string sceneName) {
    Scene::Load(std::move(sceneName));
}

Routine CRWaitForRealSeconds(float time) {
    co_await Wait::RealSeconds(time);
}

void SetBatchObjectsDisable(std::span<const Ref<GameObject>> objs) {
    for (const Ref<GameObject>& object : objs) {
        if (object) object->SetActive(false);
    }
}

void SetChildState(GameObject& parent, bool state) {
    for (const Ref<GameObject>& child : parent.Children()) {
        if (child) child->SetActive(state);
    }
}

Ref<Collider2D> GetMinDistanceObject(std::span<const Ref<Collider2D>> objects, Vec3 worldPos) {
    if (objects.empty()) Log::Error("is array is null");
    // A collider wins only when it is strictly nearer, so a tie keeps the earlier one: distances
    // 5, 2, 2 give the second. If every entry is gone the result is a null `Ref` with no log line,
    // so callers must check it.
    Ref<Collider2D> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Collider2D>& collider : objects) {
        if (!collider) continue;
        if (const float distance = glm::distance(collider->Object().Position(), worldPos); distance < least) {
            least = distance;
            nearest = collider;
        }
    }
    return nearest;
}

}  // namespace varnock::Mavo::Utilities
