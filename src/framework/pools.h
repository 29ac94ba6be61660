#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"

namespace varnock {

/// The play scene's pool of sounds, one for each name.
class AudioPool {
public:
    static void Init();
    static bool Has(std::string_view name);
    /// It is already playing, and goes back by itself. Empty for an unknown name.
    static Ref<AudioSource> Spawn(std::string_view name);
    static void Despawn(GameObject& instance) { audioPool_->Despawn(instance); }
    static void DespawnAll() { audioPool_->DespawnAll(); }

private:
    static inline Ref<ObjectPool> audioPool_;
};

/// The play scene's pool of pieces that screens borrow.
class ZoPool {
public:
    static void Init();
    /// Empty for an unknown name.
    static Ref<GameObject> Spawn(std::string_view name) { return globalPool_->Spawn(name); }
    /// Stops its tweens first.
    static void Despawn(GameObject& instance);
    static void DespawnAll() { globalPool_->DespawnAll(); }
    /// A screen that closes moves what it borrowed back here, or that is destroyed with it.
    static GameObject& GetPoolTransform() { return globalPool_->Object(); }

private:
    static inline Ref<ObjectPool> globalPool_;
};

}  // namespace varnock
