#include "engine/draw/texture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <span>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace varnock {
namespace {

// A baked sprite is slow to bring back; a changed text never comes back.
constexpr double BAKED_IDLE_SECONDS = 20;
constexpr double MADE_IDLE_SECONDS = 1;
constexpr double SWEEP_SECONDS = 2;
/// Reading pictures is most of what a new screen costs, and a few threads share it well.
constexpr std::size_t MAX_READERS = 8;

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
/// shape.
void BleedEdges(SDL_Surface& picture, const SDL_Rect& part) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        Pixel* const row = RowOf(picture, y).data();
        const Pixel* const above = RowOf(picture, std::max(y - 1, 0)).data();
        const Pixel* const below = RowOf(picture, std::min(y + 1, picture.h - 1)).data();
        for (int x = part.x; x < part.x + part.w; ++x) {
            if (row[x].a != 0) continue;
            for (const Pixel* neighbour :
                 {above + x, below + x, above + std::max(x - 1, 0), below + std::min(x + 1, picture.w - 1)}) {
                if (neighbour->a != 0) row[x] = Pixel(neighbour->r, neighbour->g, neighbour->b, 0);
            }
        }
    }
}

bool IsOpaque(const Pixel& pixel) {
    return pixel.a == SDL_ALPHA_OPAQUE;
}

/// The longest run of the part's rows that are opaque all across, counted from the part's top.
TextureCache::Rows OpaqueRows(SDL_Surface& picture, const SDL_Rect& part) {
    TextureCache::Rows longest;
    int first = 0;
    for (int y = 0; y < part.h; ++y) {
        const std::span<Pixel> row = RowOf(picture, part.y + y).subspan(part.x, part.w);
        if (!std::ranges::all_of(row, IsOpaque)) {
            first = y + 1;
        } else if (y + 1 - first > longest.end - longest.first) {
            longest = {first, y + 1};
        }
    }
    return longest;
}

/// Straight from the picture, without a copy of it at full size.
Bitmap Halved(const SDL_Surface& picture, int level) {
    return sdl::Resized(picture, std::max(picture.w >> level, 1), std::max(picture.h >> level, 1));
}

}  // namespace

/// A picture made ready for its texture, which needs no renderer and so can be made on any thread.
struct TextureCache::Picture {
    sdl::Owned<SDL_Surface> surface;
    /// The pixels of a halved one, which `surface` shows.
    Bitmap halved;
    SDL_Rect part{};
    Rows opaqueRows;

    Picture(const Picture&) = delete;
    explicit Picture(sdl::Owned<SDL_Surface> read, int level = 0) : surface(std::move(read)) {
        if (!surface) return;
        if (level > 0) {
            halved = Halved(*surface, level);
            surface = sdl::View(halved);
        }
        part = VisiblePart(*surface);
        if (SDL_RectEmpty(&part)) return;
        BleedEdges(*surface, part);
        opaqueRows = OpaqueRows(*surface, part);
    }
};

const TextureCache::Entry& TextureCache::Get(const Sprite& sprite, int level) {
    const auto [place, isNew] = entries_.try_emplace({sprite.Id(), level});
    Entry& entry = place->second;
    entry.lastDrawn = Time::RealNow();
    if (!isNew) return entry;

    entry.isBaked = !sprite.Name().empty();
    if (entry.isBaked) {
        Upload(entry, Picture(sdl::ReadBaked(sprite.Name()), level));
        return entry;
    }
    Bitmap bitmap = sprite.Pixels();
    if (bitmap.pixels.empty()) return entry;
    if (level > 0) bitmap = Halved(*sdl::View(bitmap), level);
    Upload(entry, Picture(sdl::View(bitmap)));
    return entry;
}

bool TextureCache::IsUnread(const Sprite& sprite, int level) const {
    return !sprite.Name().empty() && !entries_.contains({sprite.Id(), level});
}

void TextureCache::Read(std::vector<Wanted> wanted) {
    // The largest first, so that none of them is begun last.
    std::ranges::sort(wanted, std::greater(), [](const Wanted& one) {
        const glm::ivec2 size = one.sprite.PixelSize();
        return static_cast<long>(size.x) * size.y;
    });
    std::vector<std::optional<Picture>> pictures = ReadSideBySide(wanted);
    // Textures belong to the renderer's thread.
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        const auto [place, isNew] = entries_.try_emplace({wanted[index].sprite.Id(), wanted[index].level});
        place->second.lastDrawn = Time::RealNow();
        place->second.isBaked = true;
        if (isNew) Upload(place->second, *pictures[index]);
        pictures[index].reset();
    }
}

std::vector<std::optional<TextureCache::Picture>> TextureCache::ReadSideBySide(
    const std::vector<Wanted>& wanted) {
    std::vector<std::optional<Picture>> pictures(wanted.size());
    std::atomic<std::size_t> next = 0;
    const auto readSome = [&] {
        for (std::size_t index; (index = next++) < wanted.size();)
            pictures[index].emplace(sdl::ReadBaked(wanted[index].sprite.Name()), wanted[index].level);
    };
    const std::size_t readers =
        std::min({MAX_READERS, wanted.size(), static_cast<std::size_t>(std::thread::hardware_concurrency())});
    std::vector<std::jthread> helpers;
    try {
        while (helpers.size() + 1 < readers) helpers.emplace_back(readSome);
    } catch (const std::system_error& failure) {
        // This thread reads what no helper takes.
        Log::Warning("cannot start a thread to read pictures: {}", failure.what());
    }
    readSome();
    helpers.clear();
    return pictures;
}

void TextureCache::Upload(Entry& entry, const Picture& picture) {
    if (!picture.surface || SDL_RectEmpty(&picture.part)) return;
    SDL_Surface& surface = *picture.surface;
    const SDL_Rect& part = picture.part;
    entry.opaqueRows = picture.opaqueRows;
    entry.isOpaque = picture.opaqueRows == Rows{0, part.h};
    entry.size = {surface.w, surface.h};
    entry.kept = {{part.x, surface.h - part.y - part.h}, {part.x + part.w, surface.h - part.y}};
    entry.texture.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, part.w, part.h));
    SDL_UpdateTexture(entry.texture.get(), nullptr, &RowOf(surface, part.y)[part.x], surface.pitch);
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
