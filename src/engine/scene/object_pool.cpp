/*
 * Keeps the pool's first children as inactive originals and hands out copies of them. Spawn
 * prefers an idle copy of the same original and makes a new one only when there is none. Despawn
 * puts a copy back, and Update does so for copies whose sound has ended. The inUse flag tells who
 * holds a copy.
 */
#include "engine/scene/object_pool.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace varnock {

void ObjectPool::Awake() {
    originals_ = Object().Children();
    for (const Ref<GameObject>& original : originals_) original->SetActive(false);
}

Ref<GameObject> ObjectPool::Original(std::string_view name) const {
    const auto found =
        std::ranges::find_if(originals_, [&](const auto& one) { return one && one->name == name; });
    return found == originals_.end() ? nullptr : *found;
}

bool ObjectPool::Has(std::string_view name) const {
    return static_cast<bool>(Original(name));
}

Ref<GameObject> ObjectPool::Spawn(std::string_view name) {
    const Ref<GameObject> original = Original(name);
    if (!original) return {};

    // Instances may have been destroyed while they were out, and an empty entry must not be handed
    // out.
    std::erase_if(instances_, [](const Instance& instance) { return !instance.object; });
    auto idle = std::ranges::find_if(instances_, [&](const Instance& instance) {
        return !instance.inUse && instance.original == original;
    });
    if (idle == instances_.end()) idle = instances_.insert(idle, {original->Copy(Object()), original});

    // Set before the object is touched, so that a component that spawns from this pool while
    // waking can't get the same copy. Such a call may also move the entries of instances_, hence
    // the separate Ref below.
    idle->inUse = true;
    const Ref<GameObject> object = idle->object;
    // A returned copy still has the placement of its last use.
    object->SetLocalPosition(original->LocalPosition());
    object->SetLocalRotation(original->LocalRotation());
    object->SetLocalScale(original->LocalScale());
    object->SetActive(true);
    return object;
}

void ObjectPool::Despawn(GameObject& instance) {
    const auto entry = std::ranges::find(instances_, Ref(instance), &Instance::object);
    // Ignores objects that aren't from this pool and copies already returned. Clearing the flag
    // first also ends a repeated call from OnDespawned.
    if (entry == instances_.end() || !std::exchange(entry->inUse, false)) return;

    for (const Ref<Component>& component : instance.GetComponentsInChildren<Component>()) {
        if (component) component->OnDespawned();
    }
    instance.SetActive(false);
    instance.SetParent(Object(), GameObject::Keep::Local);
}

void ObjectPool::DespawnAll() {
    // Goes through a copy of the list, since OnDespawned may spawn and so change the original.
    for (const Instance& instance : std::vector(instances_)) {
        if (instance.object) Despawn(*instance.object);
    }
}

void ObjectPool::Update() {
    for (const Instance& instance : std::vector(instances_)) {
        if (!instance.inUse || !instance.object) continue;
        const Ref<AudioSource> source = instance.object->GetComponent<AudioSource>();
        if (source && source->playOnEnable && !source->IsPlaying()) Despawn(*instance.object);
    }
}

}  // namespace varnock
