#pragma once

#include <optional>
#include <string>

#include "engine/draw/sprite_renderer.h"
#include "platform/codecs/animated_image.h"

namespace varnock::Mavo {

/// Plays one animated image on its object's sprite renderer, at the file's own speed. All of them share the
/// image that was decoded last, and its position.
class GifImage : public Component {
public:
    /// Downloads the image and stores it in the data folder.
    void SetGifFromUrl(const std::string& url, bool autoPlay = true);
    /// Prefers the image already decoded, then the stored file.
    void SetGifFromUrlFirstLoc(const std::string& url, bool autoPlay = true);
    void Play();

private:
    void Decode(const std::string& url, const std::string& bytes, bool autoPlay);
    void MakeReady(bool autoPlay);
    Routine PlayFrames();

    static inline std::optional<platform::AnimatedImage> image_;
    static inline std::string imageUrl_;
};

}  // namespace varnock::Mavo
