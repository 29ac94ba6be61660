#include "framework/sound/zo_sound_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "framework/asset_names.h"
#include "framework/pools.h"
#include "framework/sounds.h"
#include "framework/utils.h"
#include "progress/record/game_data.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

using Mavo::AudioController;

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
    // The title's Sound switch keeps the sound volume, the pause menu's keeps the record's switch: the volume
    // decides, so that both show the same and an old record that disagrees follows the title.
    soundEnabled_ = AudioController::GetSoundVolume() != 0;
    GameData::GetInstance().SetSound(soundEnabled_);
}

AudioClip ZoSoundManager::PlaySound(const std::string& name, float volume) {
    if (!soundEnabled_ || name.empty() || std::ranges::count(soundPlayedThisFrame_, name) > 0) return {};
    const float soundVolume = AudioController::GetSoundVolume();
    if (soundVolume == 0) return {};
    soundPlayedThisFrame_.push_back(name);
    const Ref<AudioSource> source = AudioPool::Has(name) ? AudioPool::Spawn(name) : PlayOutsidePool(name);
    if (!source) return {};
    source->volume = volume * soundVolume;
    return source->clip;
}

AudioClip ZoSoundManager::PlayMusic() {
    // The ambience is music to the player: the Sound switch lets it play, the music volume sets how loud.
    const float musicVolume = AudioController::GetMusicVolume();
    const AudioClip clip = soundEnabled_ && musicVolume != 0 ? LoadClip(Sounds::MUSIC) : AudioClip();
    if (!clip) return {};
    if (!musicSource_) musicSource_ = Object().AddComponent<AudioSource>();
    musicSource_->clip = clip;
    musicSource_->loop = true;
    musicSource_->volume = AMBIENCE_VOLUME * musicVolume;
    musicSource_->Play();
    return clip;
}

void ZoSoundManager::SetSoundEnabled(bool enabled) {
    GameData::GetInstance().SetSound(enabled);
    // The same volume that the title's switch stores, so the two never disagree.
    AudioController::SetSoundVolume(enabled ? 1 : 0);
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
