/*
 * Turns PNG and JPEG bytes into bitmaps and back into PNG, exchanges pictures with SDL surfaces
 * and resizes them. Decoding checks the sizes in the header before SDL_image sees the bytes. Both
 * ways of resizing share one averaging routine that asks for its source rows through a callback,
 * because a surface may pad its rows while a bitmap does not.
 */
#include "engine/draw/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/draw/sdl.h"

namespace varnock {
namespace {

constexpr std::uint32_t MAX_SIDE = 4096;

// Missing bytes count as 0xFF, so a size that lies wholly past the end reads as more than MAX_SIDE
// and is refused.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + count; ++index) {
        value = value << 8 | (index < bytes.size() ? bytes[index] : 0xFF);
    }
    return value;
}

// The sizes are read from the headers, because a few bytes can announce gigabytes of pixels.
bool IsModestPng(std::span<const std::uint8_t> bytes) {
    return BigEndian(bytes, 0, 4) == 0x89504E47 && BigEndian(bytes, 12, 4) == 0x49484452 &&
           BigEndian(bytes, 16, 4) <= MAX_SIDE && BigEndian(bytes, 20, 4) <= MAX_SIDE;
}

bool IsModestJpeg(std::span<const std::uint8_t> bytes) {
    if (BigEndian(bytes, 0, 2) != 0xFFD8) return false;
    // Walks the segments after the two opening bytes. A segment's length counts itself but not its
    // marker, hence the extra 2: a segment at 2 with length 16 leads to 20.
    for (std::size_t at = 2; at + 1 < bytes.size() && bytes[at] == 0xFF;
         at += 2 + BigEndian(bytes, at + 2, 2)) {
        const int marker = bytes[at + 1];
        // C4 holds Huffman tables and CC arithmetic coding conditions, not a frame header. For the
        // others, marker, length and a precision byte come before the height at 5 and the width at
        // 7.
        if (marker < 0xC0 || marker > 0xCF || marker == 0xC4 || marker == 0xCC) continue;
        return BigEndian(bytes, at + 5, 2) <= MAX_SIDE && BigEndian(bytes, at + 7, 2) <= MAX_SIDE;
    }
    return false;
}

/// Each new pixel is the average of those it covers. `rowOf(y)` gives the first pixel of the source's row y.
template <class RowOf>
Bitmap Averaged(const RowOf& rowOf, int width, int height, int newWidth, int newHeight) {
    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const int top = y * height / newHeight;
        // Covers at least one row, which matters when enlarging: from 2 rows to 4, row 0 would
        // otherwise span 0 to 0 and divide by nothing. From 5 rows to 2, the spans are 0 to 2 and
        // 2 to 5.
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            const int right = std::max(left + 1, (x + 1) * width / newWidth);
            // Weighted by alpha, so that invisible pixels lend no colour.
            std::int64_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int row = top; row < bottom; ++row) {
                for (const Pixel* pixel = rowOf(row) + left; pixel != rowOf(row) + right; ++pixel) {
                    red += pixel->r * pixel->a;
                    green += pixel->g * pixel->a;
                    blue += pixel->b * pixel->a;
                    alpha += pixel->a;
                }
            }
            // Wholly transparent areas keep the result's zero fill, which also avoids dividing by
            // zero.
            if (alpha == 0) continue;
            // Colour is divided by the summed alpha, but alpha by the number of pixels: opaque red
            // beside a clear pixel gives red 255 and alpha 127.
            result.At(x, y) =
                Pixel(red / alpha, green / alpha, blue / alpha, alpha / ((right - left) * (bottom - top)));
        }
    }
    return result;
}

}  // namespace

sdl::Owned<SDL_Surface> sdl::View(const Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it and nobody may draw
    // into it.
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                                 bitmap.width, bitmap.height, 32,
                                                                 bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

Bitmap sdl::ToBitmap(SDL_Surface* surface) {
    const Owned<SDL_Surface> rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)
                                          : nullptr);
    if (!rgba || rgba->w == 0) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Copied row by row, since the surface's pitch can exceed the width times 4.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    bitmap.width * 4);
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    if (!IsModestPng(bytes) && !IsModestJpeg(bytes)) return std::nullopt;
    const sdl::Owned<SDL_Surface> surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface) return std::nullopt;
    return sdl::ToBitmap(surface.get());
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    const sdl::Owned<SDL_Surface> rgb(
        SDL_ConvertSurfaceFormat(sdl::View(*this).get(), SDL_PIXELFORMAT_RGB24, 0));
    // Room for the worst case, in which nothing compresses.
    std::vector<std::uint8_t> bytes(pixels.size() * 5 + 1024);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_FALSE leaves the stream open, because its position afterwards is the length of the PNG.
    // A failure gives an empty vector.
    const bool saved = rgb && IMG_SavePNG_RW(rgb.get(), stream, SDL_FALSE) == 0;
    bytes.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    return Averaged([this](int y) { return &At(0, y); }, width, height, newWidth, newHeight);
}

// The surface must already be in RGBA32, as its bytes are read as Pixel without conversion.
Bitmap sdl::Resized(const SDL_Surface& rgba, int newWidth, int newHeight) {
    const auto rowOf = [&](int y) {
        return reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba.pixels) + y * rgba.pitch);
    };
    return Averaged(rowOf, rgba.w, rgba.h, newWidth, newHeight);
}

}  // namespace varnock
