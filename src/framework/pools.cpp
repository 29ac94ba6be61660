/*
 * Finds the play scene's two pools by object name and keeps them in static references, so Init
 * comes before spawning; until then AudioPool::Has answers false.
 */
#include "framework/pools.h"

#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace varnock {

void AudioPool::Init() {
    audioPool_ = Scene::Find("AudioPool")->GetComponent<ObjectPool>();
}

bool AudioPool::Has(std::string_view name) {
    return audioPool_ && audioPool_->Has(name);
}

Ref<AudioSource> AudioPool::Spawn(std::string_view name) {
    return Has(name) ? audioPool_->Spawn(name)->GetComponent<AudioSource>() : nullptr;
}

void ZoPool::Init() {
    globalPool_ = Scene::Find("ObjectsPool")->GetComponent<ObjectPool>();
}

void ZoPool::Despawn(GameObject& instance) {
    // A tween left running would act on the instance's next borrower.
    Tween::KillAll(instance);
    globalPool_->Despawn(instance);
}

}  // namespace varnock
