#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace varnock {

/// Destroys those of the objects that still exist.
inline void DestroyAll(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) {
        if (object) object->Destroy();
    }
}

}  // namespace varnock
