#include "engine/draw/texture_cache.h"

#include <malloc.h>

#include <algorithm>

#include "engine/core/time.h"

namespace varnock {
namespace {

// A baked sprite is slow to bring back; a changed text never comes back.
constexpr double BAKED_IDLE_SECONDS = 20;
constexpr double MADE_IDLE_SECONDS = 1;
constexpr double SWEEP_SECONDS = 2;

std::span<Pixel> RowOf(SDL_Surface& picture, int y) {
    return {reinterpret_cast<Pixel*>(static_cast<char*>(picture.pixels) + y * picture.pitch),
            static_cast<std::size_t>(picture.w)};
}

bool IsVisible(const Pixel& pixel) {
    return pixel.a != 0;
}

/// With one empty pixel to spare on each side, for the filter to fade into.
SDL_Rect VisiblePart(SDL_Surface& picture) {
    SDL_Rect visible{};
    for (int y = 0; y < picture.h; ++y) {
        const std::span<Pixel> row = RowOf(picture, y);
        const auto first = std::ranges::find_if(row, IsVisible);
        if (first == row.end()) continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), IsVisible).base();
        const SDL_Rect around{static_cast<int>(first - row.begin()) - 1, y - 1,
                              static_cast<int>(end - first) + 2, 3};
        SDL_UnionRect(&visible, &around, &visible);
    }
    const SDL_Rect whole{0, 0, picture.w, picture.h};
    SDL_IntersectRect(&visible, &whole, &visible);
    return visible;
}

/// Gives invisible pixels a visible neighbour's colour, or filtering would draw a dark fringe around every
/// shape. Answers whether all pixels are opaque.
bool BleedEdges(SDL_Surface& picture, const SDL_Rect& part) {
    bool isOpaque = true;
    for (int y = part.y; y < part.y + part.h; ++y) {
        Pixel* const row = RowOf(picture, y).data();
        const Pixel* const above = RowOf(picture, std::max(y - 1, 0)).data();
        const Pixel* const below = RowOf(picture, std::min(y + 1, picture.h - 1)).data();
        for (int x = part.x; x < part.x + part.w; ++x) {
            isOpaque = isOpaque && row[x].a == SDL_ALPHA_OPAQUE;
            if (row[x].a != 0) continue;
            for (const Pixel* neighbour :
                 {above + x, below + x, above + std::max(x - 1, 0), below + std::min(x + 1, picture.w - 1)}) {
                if (neighbour->a != 0) row[x] = Pixel(neighbour->r, neighbour->g, neighbour->b, 0);
            }
        }
    }
    return isOpaque;
}

/// Straight from the picture, without a copy of it at full size.
Bitmap Halved(const SDL_Surface& picture, int level) {
    return sdl::Resized(picture, std::max(picture.w >> level, 1), std::max(picture.h >> level, 1));
}

}  // namespace

const TextureCache::Entry& TextureCache::Get(const Sprite& sprite, int level) {
    const auto [place, isNew] = entries_.try_emplace({sprite.Id(), level});
    Entry& entry = place->second;
    entry.lastDrawn = Time::RealNow();
    if (!isNew) return entry;

    entry.isBaked = !sprite.Name().empty();
    if (entry.isBaked) {
        const auto picture = sdl::ReadBaked(sprite.Name());
        // The large pictures take the first way, which makes no copy of them.
        if (picture && level == 0) Upload(entry, *picture);
        if (picture && level > 0) Upload(entry, *sdl::View(Halved(*picture, level)));
        return entry;
    }
    Bitmap bitmap = sprite.Pixels();
    if (bitmap.pixels.empty()) return entry;
    if (level > 0) bitmap = Halved(*sdl::View(bitmap), level);
    Upload(entry, *sdl::View(bitmap));
    return entry;
}

void TextureCache::Upload(Entry& entry, SDL_Surface& picture) {
    const SDL_Rect part = VisiblePart(picture);
    if (SDL_RectEmpty(&part)) return;
    entry.isOpaque = BleedEdges(picture, part);
    entry.size = {picture.w, picture.h};
    entry.kept = {{part.x, picture.h - part.y - part.h}, {part.x + part.w, picture.h - part.y}};
    entry.texture.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, part.w, part.h));
    SDL_UpdateTexture(entry.texture.get(), nullptr, &RowOf(picture, part.y)[part.x], picture.pitch);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
}

void TextureCache::EndFrame() {
    if (Time::RealNow() < nextSweep_) return;
    nextSweep_ = Time::RealNow() + SWEEP_SECONDS;
    const auto dropped = std::erase_if(entries_, [](const auto& item) {
        return Time::RealNow() - item.second.lastDrawn >
               (item.second.isBaked ? BAKED_IDLE_SECONDS : MADE_IDLE_SECONDS);
    });
    // A software renderer keeps its textures on the heap, where the holes that they leave would stay
    // resident.
    if (dropped > 0) malloc_trim(0);
}

}  // namespace varnock
