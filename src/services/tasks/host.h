#pragma once

#include "engine/scene/game_object.h"

namespace varnock::Mavo {

/// The component in `slot`. When there is none, it is first made on a new object that outlives scenes.
template <class T>
T& FindOrMakeHost(Ref<T>& slot, const char* objectName) {
    if (!slot) {
        GameObject& object = GameObject::Create(objectName);
        object.KeepAcrossScenes();
        slot = object.AddComponent<T>();
    }
    return *slot;
}

}  // namespace varnock::Mavo
