#include "engine/draw/texture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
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
Bitmap Shrunk(const SDL_Surface& picture, int level) {
    const double scale = std::exp2(-level / 2.0);
    return sdl::Resized(picture, std::max(static_cast<int>(std::lround(picture.w * scale)), 1),
                        std::max(static_cast<int>(std::lround(picture.h * scale)), 1));
}

}  // namespace

/// A picture made ready for its texture, which needs no renderer and so can be made on any thread.
struct TextureCache::Picture {
    sdl::Owned<SDL_Surface> surface;
    /// The pixels of a shrunk one, which `surface` shows.
    Bitmap shrunk;
    SDL_Rect part{};
    Rows opaqueRows;

    Picture(const Picture&) = delete;
    /// A baked sprite's, from the smallest of its baked pictures that is not smaller than wanted.
    Picture(const Sprite& sprite, int level)
        : Picture(sdl::ReadBaked(sprite.Name(), std::min(level, sprite.SmallerLevels())),
                  level - std::min(level, sprite.SmallerLevels())) {}
    explicit Picture(sdl::Owned<SDL_Surface> read, int level = 0) : surface(std::move(read)) {
        if (!surface) return;
        if (level > 0) {
            shrunk = Shrunk(*surface, level);
            surface = sdl::View(shrunk);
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
        Upload(entry, Picture(sprite, level));
        return entry;
    }
    Bitmap bitmap = sprite.Pixels();
    if (bitmap.pixels.empty()) return entry;
    if (level > 0) bitmap = Shrunk(*sdl::View(bitmap), level);
    Upload(entry, Picture(sdl::View(bitmap)));
    return entry;
}

bool TextureCache::IsUnread(const Sprite& sprite, int level) const {
    return !sprite.Name().empty() && !entries_.contains({sprite.Id(), level});
}

/// Pictures being read before anything asked for them.
struct TextureCache::ReadingAhead {
    std::vector<Wanted> wanted;
    std::future<std::vector<std::unique_ptr<Picture>>> pictures;
};

std::optional<TextureCache::ReadingAhead>& TextureCache::Ahead() {
    static std::optional<ReadingAhead> ahead;
    return ahead;
}

void TextureCache::ReadAhead(std::vector<Wanted> wanted) {
    SortLargestFirst(wanted);
    auto read = [wanted] {
        std::vector<std::unique_ptr<Picture>> pictures(wanted.size());
        ReadSideBySide(wanted, [&](std::size_t index, std::unique_ptr<Picture> picture) {
            pictures[index] = std::move(picture);
        });
        return pictures;
    };
    Ahead().emplace(ReadingAhead{wanted, std::async(std::launch::async, std::move(read))});
}

void TextureCache::TakeReadAhead(std::vector<Wanted>& wanted) {
    std::optional<ReadingAhead> ahead = std::exchange(Ahead(), std::nullopt);
    if (!ahead) return;
    const std::vector<std::unique_ptr<Picture>> pictures = ahead->pictures.get();
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const auto wantedNow = std::ranges::find(wanted, ahead->wanted[index]);
        if (wantedNow == wanted.end()) continue;
        Keep(*wantedNow, *pictures[index]);
        wanted.erase(wantedNow);
    }
}

void TextureCache::Read(std::vector<Wanted> wanted) {
    TakeReadAhead(wanted);
    SortLargestFirst(wanted);
    // Textures belong to the renderer's thread.
    ReadSideBySide(
        wanted, [&](std::size_t index, std::unique_ptr<Picture> picture) { Keep(wanted[index], *picture); });
}

void TextureCache::SortLargestFirst(std::vector<Wanted>& wanted) {
    // So that none of them is begun last.
    std::ranges::sort(wanted, std::greater(), [](const Wanted& one) {
        const glm::ivec2 size = one.sprite.PixelSize();
        return static_cast<long>(size.x) * size.y;
    });
}

void TextureCache::Keep(const Wanted& wanted, const Picture& picture) {
    const auto [place, isNew] = entries_.try_emplace({wanted.sprite.Id(), wanted.level});
    place->second.lastDrawn = Time::RealNow();
    place->second.isBaked = true;
    if (isNew) Upload(place->second, picture);
}

void TextureCache::ReadSideBySide(const std::vector<Wanted>& wanted, const Take& take) {
    std::vector<std::unique_ptr<Picture>> pictures(wanted.size());
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable readied;
    std::vector<std::size_t> ready;
    const auto readOne = [&] {
        const std::size_t index = next++;
        if (index >= wanted.size()) return false;
        pictures[index] = std::make_unique<Picture>(wanted[index].sprite, wanted[index].level);
        const std::lock_guard lock(mutex);
        ready.push_back(index);
        readied.notify_one();
        return true;
    };

    const std::size_t readers =
        std::min({MAX_READERS, wanted.size(), static_cast<std::size_t>(std::thread::hardware_concurrency())});
    std::vector<std::jthread> helpers;
    try {
        while (helpers.size() < readers)
            helpers.emplace_back([&] {
                while (readOne()) {
                }
            });
    } catch (const std::system_error& failure) {
        Log::Warning("cannot start a thread to read pictures: {}", failure.what());
    }
    // Each picture is taken as soon as it is read, so that only those being read are held at once.
    for (std::size_t taken = 0; taken < wanted.size();) {
        if (helpers.empty()) readOne();
        std::vector<std::size_t> batch;
        {
            std::unique_lock lock(mutex);
            readied.wait(lock, [&] { return !ready.empty(); });
            batch.swap(ready);
        }
        for (const std::size_t index : batch) {
            take(index, std::move(pictures[index]));
            ++taken;
        }
    }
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
    if (std::exchange(forgetUndrawn_, false)) {
        const auto dropped =
            std::erase_if(entries_, [this](const auto& item) { return item.second.lastDrawn < frameBegan_; });
        if (dropped > 0) malloc_trim(0);
    }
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
