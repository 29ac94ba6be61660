#include "framework/sound/zo_sound_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "framework/asset_names.h"
#include "framework/pools.h"
#include "framework/sounds.h"
#include "framework/utils.h"
#include "progress/record/game_data.h"

namespace varnock {
namespace {

constexpr float AMBIENCE_VOLUME = 0.3f;

AudioClip LoadClip(const std::string& name) {
    AudioClip clip = AudioClip::Load("sound/" + name);
    if (!clip) {
        Log::Warning(
            "Couldn't find AudioClip with name '{}'. Are you sure the file is in a folder named 'Resources'?",
            name);
    }
    return clip;
}

/// A playing source that ends with the top state.
Ref<AudioSource> PlayOutsidePool(const std::string& name) {
    Log::Warning("AudioPool error: Can't find'{}'. Are you sure the file is in AudioPool'?", name);
    const AudioClip clip = LoadClip(name);
    if (!clip) return {};
    AudioSource& source = Utils::CreateResource(AssetNames::EMPTY_OBJECT)->AddComponent<AudioSource>();
    source.clip = clip;
    source.Play();
    return source;
}

}  // namespace

ZoSoundManager& ZoSoundManager::GetInstance() {
    if (!instance_) instance_ = Scene::Find("SoundManager")->GetComponent<ZoSoundManager>();
    return *instance_;
}

void ZoSoundManager::Init() {
    soundEnabled_ = GameData::GetInstance().IsSoundOn();
}

AudioClip ZoSoundManager::PlaySound(const std::string& name, float volume) {
    if (!soundEnabled_ || name.empty() || std::ranges::count(soundPlayedThisFrame_, name) > 0) return {};
    soundPlayedThisFrame_.push_back(name);
    const Ref<AudioSource> source = AudioPool::Has(name) ? AudioPool::Spawn(name) : PlayOutsidePool(name);
    if (!source) return {};
    source->volume = volume;
    return source->clip;
}

AudioClip ZoSoundManager::PlayMusic() {
    const AudioClip clip = soundEnabled_ ? LoadClip(Sounds::MUSIC) : AudioClip();
    if (!clip) return {};
    if (!musicSource_) musicSource_ = Object().AddComponent<AudioSource>();
    musicSource_->clip = clip;
    musicSource_->loop = true;
    musicSource_->volume = AMBIENCE_VOLUME;
    musicSource_->Play();
    return clip;
}

void ZoSoundManager::SetSoundEnabled(bool enabled) {
    GameData::GetInstance().SetSound(enabled);
    soundEnabled_ = enabled;
    if (!musicSource_) {
        PlayMusic();
    } else if (enabled) {
        musicSource_->UnPause();
    } else {
        musicSource_->Pause();
    }
}

}  // namespace varnock
