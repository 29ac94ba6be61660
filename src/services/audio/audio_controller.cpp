/*
 * Hands out audio sources from two stores and tracks which are in use. Sounds and music take an
 * idle source from a shared pool and are listed as active; a custom source belongs to one holder
 * until it is released to a queue. The static methods work through one instance, found or created
 * when needed. A source starts from the stored volume, and a change of volume is saved, applied to
 * the active sources and reported through the mute signals. A pause reaches all three active
 * lists, and a change of scene releases them, except custom cases without autoRelease.
 */
#include "services/audio/audio_controller.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "framework/pref_keys.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/storage/local_data.h"

namespace varnock::Mavo {
namespace {

// The number to start with, not a limit: TakeSource adds more when all are playing.
constexpr int AUDIO_SOURCES_AMOUNT = 4;

const char* VolumeKey(Audio_Type type) {
    namespace Keys = Const::PrefKeys::GameSettingKeys;
    return type == Audio_Type::Music ? Keys::MusicVolume : Keys::SoundVolume;
}

float StoredVolume(Audio_Type type) {
    return Helper::LocalData::GetData<float>(VolumeKey(type), false, 1);
}

void ReportMute(Audio_Type type, float volume) {
    (type == Audio_Type::Music ? AudioController::MusicMute : AudioController::SoundMute)(volume == 0);
}

/// A fade left running would silence or stop the next clip that gets this source.
void Silence(AudioSource& source) {
    Tween::KillAll(source);
    source.Stop();
    source.clip = {};
}

/// Silences it and calls `done`, at once or after a fade.
void FadeAway(AudioSource& source, float fadeTime, std::function<void()> done) {
    const auto finish = [&source, done = std::move(done)] {
        Silence(source);
        done();
    };
    fadeTime == 0 ? finish() : FadeVolume(source, source.volume, 0, fadeTime, finish);
}

/// A fade is finished first, or it would undo the player's choice.
void ApplyVolume(AudioSource& source, float volume) {
    Tween::FinishAll(source);
    source.volume = volume;
}

}  // namespace

AudioController& AudioController::Instance() {
    if (!instance_) instance_ = Scene::FindComponent<AudioController>();
    if (!instance_) {
        // The new component's Awake sets instance_, which the return below dereferences.
        GameObject::Create("AudioController").AddComponent<AudioController>();
        Log::Error("AudioController is null but creat a new");
    }
    return *instance_;
}

void AudioController::Awake() {
    // A second controller removes itself before it makes any sources, so the first keeps the pool.
    if (instance_) return Remove();
    instance_ = this;
    for (int i = 0; i < AUDIO_SOURCES_AMOUNT; ++i) audioSources_.emplace_back(CreateSource(""));
}

void AudioController::OnEnable() {
    instance_ = this;
    WholeGameCtrl::OnPauseStateChanged.Connect(*this, [this](bool paused) { PauseAudio(paused); });
    WholeGameCtrl::OnSceneChanged.Connect(*this, ReleaseStreams);
}

void AudioController::OnDisable() {
    WholeGameCtrl::OnPauseStateChanged.Disconnect(*this);
    WholeGameCtrl::OnSceneChanged.Disconnect(*this);
}

AudioSource& AudioController::CreateSource(const std::string& prefix) {
    // Pooled and custom sources share the count: straight after the first four, a custom one is
    // named "CustomAudioSource 5".
    const std::string name = fmt::format("{}AudioSource {}", prefix, ++lastSourceID_);
    return GameObject::Create(name, Object()).AddComponent<AudioSource>();
}

// The two types can differ: `type` sets volume and looping, while `listedAs` picks the list.
// PlaySound with Music gives a looping source at the music volume, listed among the sounds.
AudioSource& AudioController::TakeSource(Audio_Type type, Audio_Type listedAs) {
    const auto idle =
        std::ranges::find_if(audioSources_, [](const auto& source) { return !source->IsPlaying(); });
    // A Ref of its own, since adding to the pool may move the elements. Four busy sources lead to
    // a fifth, which then stays in the pool.
    const Ref<AudioSource> source =
        idle == audioSources_.end() ? audioSources_.emplace_back(CreateSource("")) : *idle;
    SetSourceDefaultSettings(*source, type);
    // A clip that ends by itself leaves its source listed, so a reused source may still be in
    // either list; without this it could be listed twice.
    std::erase(activeSounds_, source);
    std::erase(activeMusic_, source);
    Active(listedAs).push_back(source);
    return *source;
}

void AudioController::SetSourceDefaultSettings(AudioSource& source, Audio_Type type) {
    Silence(source);
    source.volume = StoredVolume(type);
    source.loop = type == Audio_Type::Music;
    source.pitch = 1;
}

void AudioController::PlaySound(const AudioClip& clip, Audio_Type type, float volumePercentage, float pitch) {
    AudioSource& source = Instance().TakeSource(type, Audio_Type::Sound);
    // A stored volume of 0.5 at a share of 0.4 plays at 0.2.
    source.volume *= volumePercentage;
    source.clip = clip;
    source.pitch = pitch;
    source.Play();
}

void AudioController::PlayMusic(const AudioClip& clip, float volumePercentage) {
    PlaySmartMusic(clip, volumePercentage);
}

std::shared_ptr<AudioCase> AudioController::PlaySmartMusic(const AudioClip& clip, float volumePercentage) {
    AudioSource& source = Instance().TakeSource(Audio_Type::Music, Audio_Type::Music);
    source.volume *= volumePercentage;
    auto audioCase = std::make_shared<AudioCase>(clip, source, Audio_Type::Music);
    audioCase->Play();
    return audioCase;
}

std::shared_ptr<AudioCase> AudioController::PlaySmartSound(const AudioClip& clip, Audio_Type type) {
    auto audioCase = std::make_shared<AudioCase>(clip, Instance().TakeSource(type, Audio_Type::Sound), type);
    audioCase->Play();
    return audioCase;
}

void AudioController::StopStream(const std::shared_ptr<AudioCase>& audioCase, float fadeTime) {
    if (!instance_ || !audioCase || !audioCase->source) return;
    // Custom sources are in neither pooled list, so they must branch off before the check of that
    // list.
    if (const auto custom = std::dynamic_pointer_cast<AudioCaseCustom>(audioCase)) {
        return ReleaseCustomSource(custom, fadeTime);
    }
    const Audio_Type type = audioCase->type;
    const Ref<AudioSource> source = audioCase->source;
    if (std::ranges::count(instance_->Active(type), source) == 0) return;
    if (fadeTime != 0 && type == Audio_Type::Music && !instance_->IsEnabled()) return;
    FadeAway(*source, fadeTime, [type, source] { std::erase(instance_->Active(type), source); });
}

std::shared_ptr<AudioCaseCustom> AudioController::GetCustomSource(bool autoRelease, Audio_Type audioType) {
    AudioController& self = Instance();
    // Takes the source that has waited longest in the queue; a new one is made only when the queue
    // is empty.
    if (self.customSources_.empty()) self.customSources_.emplace_back(self.CreateSource("Custom"));
    AudioSource& source = *self.customSources_.front();
    self.customSources_.pop_front();
    SetSourceDefaultSettings(source, audioType);
    return self.activeCustomSourcesCases_.emplace_back(
        std::make_shared<AudioCaseCustom>(source, autoRelease));
}

void AudioController::ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime) {
    // Once its release is complete a case is no longer listed, so a further call cannot queue its
    // source twice and give it to two holders.
    if (!instance_ || std::ranges::count(instance_->activeCustomSourcesCases_, audioCase) == 0) return;
    if (!audioCase->source) return;
    // The lambda holds the case, so it lives through the fade even if its owner lets go.
    FadeAway(*audioCase->source, fadeTime, [audioCase] {
        std::erase(instance_->activeCustomSourcesCases_, audioCase);
        instance_->customSources_.push_back(audioCase->source);
    });
}

void AudioController::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

void AudioController::ReleaseMusic() {
    Instance().ReleaseAll(Audio_Type::Music);
}

void AudioController::ReleaseSounds() {
    Instance().ReleaseAll(Audio_Type::Sound);
}

void AudioController::ReleaseAll(Audio_Type type) {
    // The active list is emptied first and the loop runs over its old contents; the sources
    // themselves stay in the pool for reuse.
    for (const Ref<AudioSource>& source : std::exchange(Active(type), {})) Silence(*source);
}

void AudioController::ReleaseCustomStreams() {
    // A copy, because a release without a fade erases its case from the live list at once.
    const auto cases = Instance().activeCustomSourcesCases_;
    for (auto audioCase = cases.rbegin(); audioCase != cases.rend(); ++audioCase) {
        if ((*audioCase)->autoRelease) ReleaseCustomSource(*audioCase, 0);
    }
}

// Reading also raises the mute signal, so a listener that reads the volume through here raises it
// again.
float AudioController::GetVolume(Audio_Type type) {
    const float volume = StoredVolume(type);
    ReportMute(type, volume);
    return volume;
}

void AudioController::SetVolume(Audio_Type type, float volume) {
    Helper::LocalData::SaveData(VolumeKey(type), volume);
    // Copies, because a fade that finishes takes its source off the list.
    for (const Ref<AudioSource>& source : Sources(Instance().Active(type))) ApplyVolume(*source, volume);
    // Only now: what a listener starts on hearing it already has the new volume, and its fade in is its own.
    ReportMute(type, volume);
    // A copy here too: a release fade that ApplyVolume finishes erases its case from the live
    // list.
    const auto cases = Instance().activeCustomSourcesCases_;
    Log::Info("set {}  vol:{}  {}", EnumName(type), volume, cases.size());
    for (const auto& audioCase : cases) {
        if (audioCase->type != type) continue;
        Log::Info("setup: {}", audioCase->source->Object().name);
        ApplyVolume(*audioCase->source, volume);
    }
}

void AudioController::PauseAudio(bool paused) {
    const auto apply = [paused](AudioSource& source) { paused ? source.Pause() : source.UnPause(); };
    for (const Ref<AudioSource>& source : activeSounds_) apply(*source);
    for (const Ref<AudioSource>& source : activeMusic_) apply(*source);
    for (const auto& audioCase : activeCustomSourcesCases_) apply(*audioCase->source);
}

}  // namespace varnock::Mavo
