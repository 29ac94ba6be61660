/*
 * Lends out effect objects and keeps returned ones in a queue per type, so that a template is
 * instantiated only when its queue is empty. PlayFx takes an object, places and shows it, and may
 * schedule BackToFxPool, which hides it and parents it to the manager.
 */
#include "play/effects/fx_manager.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"

namespace varnock {

FxManager& FxManager::Instance() {
    // Relies on Awake running during Instantiate, since that is what fills instance_ for the line
    // below.
    if (!instance_) TemplatesAsset::Get().FxManager.Instantiate();
    return *instance_;
}

void FxManager::Declare(Settings& settings) {
    settings.Add("fxPrefabs", fxPrefabs);
}

void FxManager::Awake() {
    instance_ = this;
    Object().KeepAcrossScenes();
}

Ref<GameObject> FxManager::PlayFx(FxType fxType, Vec3 position, Ref<GameObject> parent, float playTime) {
    const Ref<GameObject> fx = GetFxObj(fxType);
    if (!fx) {
        Log::Error("{} get fx null", EnumName(fxType));
        return {};
    }
    fx->SetPosition(position);
    if (parent) fx->SetRotation(parent->Rotation());
    fx->SetActive(true);
    fx->SetParent(parent);
    if (playTime != 0) Tween::Delay(*this, playTime, [this, fxType, fx] { BackToFxPool(fxType, fx); });
    return fx;
}

Ref<GameObject> FxManager::GetFxObj(FxType fxType) {
    if (auto& idle = fxPool_[fxType]; !idle.empty()) {
        const Ref<GameObject> fx = idle.front();
        idle.pop_front();
        return fx;
    }
    const int index = static_cast<int>(fxType);
    if (index < 0 || index >= std::ssize(fxPrefabs)) return {};
    return fxPrefabs[index].Instantiate();
}

void FxManager::BackToFxPool(FxType fxType, Ref<GameObject> fx) {
    // The effect may have been destroyed during its play time, for instance together with its
    // parent.
    if (!fx) return;
    fx->SetActive(false);
    fx->SetParent(Object());
    fxPool_[fxType].push_back(fx);
}

}  // namespace varnock
