#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/bitmap.h"

namespace varnock::platform {

/// A GIF. Loading only unpacks the frames' palette indexes and may run on any thread; a frame's picture is
/// made when it is asked for. The picture being composed is only held while playing: a restart lets it go.
class AnimatedImage {
public:
    static constexpr int MAX_SIDE = 2048;
    static constexpr std::size_t MAX_FRAMES = 1000;
    /// Of all frames together, at one byte each.
    static constexpr std::size_t MAX_PIXELS = 32 << 20;

    /// Gives nothing for a damaged image, one without frames and one that is too large.
    static std::optional<AnimatedImage> Load(std::string_view bytes);
    /// What its frames would take once loaded, found without keeping them; nothing where `Load` would give
    /// nothing.
    static std::optional<std::size_t> FrameBytesOf(std::string_view bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    /// How often the file asks to be played; 0 for ever.
    int LoopCount() const { return loopCount_; }

    /// Advances, wrapping at the end. The picture is valid until the next call.
    const Bitmap& NextFrame();
    /// How long the file asks to show the frame last fetched.
    float FrameSeconds() const { return next_ > 0 ? frames_[next_ - 1].seconds : 0; }
    /// Also lets go of the picture being composed, so that an image waiting for its turn holds only its
    /// frames.
    void Restart();
    /// What it holds in memory now.
    std::size_t HeldBytes() const;

private:
    class Reader;
    /// What becomes of a frame's area before the next is drawn.
    enum class Disposal { Keep, Clear, Restore };
    struct Frame {
        int left, top, width, height;
        Disposal disposal;
        float seconds;
        std::array<Pixel, 256> palette;
        std::vector<std::uint8_t> indexes;
    };

    AnimatedImage() = default;

    template <class Visit>
    void ForEachPixel(const Frame& frame, Visit visit);
    void Dispose(const Frame& frame);

    std::vector<Frame> frames_;
    int width_ = 0;
    int height_ = 0;
    /// Empty until the first frame is drawn.
    Bitmap canvas_;
    std::vector<Pixel> beforeFrame_;
    std::size_t next_ = 0;
    int loopCount_ = 1;
};

}  // namespace varnock::platform
