#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace varnock {

/// Red, green, blue and alpha; the colour is not multiplied by the alpha.
using Pixel = glm::u8vec4;

/// A picture in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    /// From PNG or JPEG bytes; none when they are neither, or when the picture is unreasonably large.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);
    /// As 24-bit RGB.
    std::vector<std::uint8_t> EncodePng() const;

    /// Each new pixel is the average of those it covers.
    Bitmap Resized(int newWidth, int newHeight) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace varnock
