/*
 * Clips hold nothing but a path, and loading one checks that its file exists without decoding it.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include <unordered_map>

#include "engine/core/log.h"

namespace varnock {

AudioClip AudioClip::Load(const std::string& path) {
    AudioClip clip;
    clip.path_ = path;
    return std::filesystem::exists(clip.File()) ? clip : AudioClip();
}

std::filesystem::path AudioClip::File() const {
    // An absolute path is taken as it stands; "sound/click" becomes audio/sound/click.ogg in the
    // content folder or an overlay.
    return path_.starts_with('/') ? std::filesystem::path(path_) : Content::Path("audio/" + path_ + ".ogg");
}

float AudioClip::Length() const {
    static std::unordered_map<std::string, float> lengths;
    // The path goes in with length zero before the file is opened, so an unreadable file is logged
    // once and gives zero from then on.
    const auto [entry, isNew] = lengths.try_emplace(path_);
    if (isNew && *this) {
        const SndfileHandle file(File().string());
        if (file.error()) Log::Error("sound '{}' cannot be read: {}", path_, file.strError());
        if (!file.error()) entry->second = static_cast<float>(file.frames()) / file.samplerate();
    }
    return entry->second;
}

void ReadSetting(AudioClip& value, const Node& node, GameObject*) {
    value = node.IsNull() ? AudioClip() : AudioClip::Load(node.AsString());
    if (!node.IsNull() && !value) node.Fail("unknown sound '" + node.scalar + "'");
}

}  // namespace varnock
