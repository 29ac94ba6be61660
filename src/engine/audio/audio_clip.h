#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace varnock {

class GameObject;

/// A sound file of content/audio/, named by its resource path. Cheap to copy; it is decoded as it plays.
class AudioClip {
public:
    AudioClip() = default;
    /// A clip such as "sound/click"; empty when there is none.
    static AudioClip Load(const std::string& path);
    /// A sound file outside the content folder.
    static AudioClip FromFile(const std::filesystem::path& file) {
        return Load(std::filesystem::absolute(file));
    }

    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Path() const { return path_; }
    std::filesystem::path File() const;
    /// In seconds; zero when it is empty or cannot be read.
    float Length() const;

private:
    std::string path_;
};

void ReadSetting(AudioClip& value, const Node& node, GameObject*);

}  // namespace varnock
