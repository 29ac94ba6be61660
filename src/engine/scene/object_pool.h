#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace varnock {

/// Hands out copies of named objects and takes them back for reuse. The objects to copy are the children that
/// it starts with. A copy that plays a sound when it appears comes back by itself when that has ended.
class ObjectPool : public Component {
public:
    bool Has(std::string_view name) const;
    /// An active instance under the pool's object, a returned one if there is any. Empty for an unknown name.
    Ref<GameObject> Spawn(std::string_view name);
    void Despawn(GameObject& instance);
    void DespawnAll();

private:
    struct Instance {
        Ref<GameObject> object;
        Ref<GameObject> original;
        bool inUse = false;
    };

    void Awake() override;
    void Update() override;
    Ref<GameObject> Original(std::string_view name) const;

    std::vector<Ref<GameObject>> originals_;
    std::vector<Instance> instances_;
};

}  // namespace varnock
