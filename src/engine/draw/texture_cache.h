#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/time.h"
#include "engine/draw/sdl.h"
#include "engine/draw/sprite.h"

namespace varnock {

/// One renderer's textures of the sprites that were drawn lately.
class TextureCache {
public:
    /// Rows of a texture, counted from its top.
    struct Rows {
        int first = 0;
        int end = 0;
        bool operator==(const Rows&) const = default;
    };

    struct Entry {
        /// Null when the sprite cannot be read or has nothing to show.
        sdl::Owned<SDL_Texture> texture;
        /// Of the whole picture, in pixels.
        Vec2 size{};
        /// The pixels that the texture holds, from the bottom left. Empty margins cost neither memory nor
        /// drawing.
        Rect kept;
        /// The longest run of rows that are opaque all across.
        Rows opaqueRows;
        bool isOpaque = false;
        bool isBaked = false;
        double lastDrawn = 0;
    };

    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    struct Wanted {
        Sprite sprite;
        int level = 0;
        bool operator==(const Wanted&) const = default;
    };

    /// The sprite made smaller by `level` half octaves: a level of 2 is half its size.
    const Entry& Get(const Sprite& sprite, int level);
    /// Whether getting it would read a baked picture from disk.
    bool IsUnread(const Sprite& sprite, int level) const;
    /// Reads those baked pictures side by side, so that a screen full of new ones waits for the slowest
    /// alone.
    void Read(std::vector<Wanted> wanted);
    /// Begins reading pictures that a renderer is about to want, on other threads; its next `Read` takes
    /// those that it wants.
    static void ReadAhead(std::vector<Wanted> wanted);
    void BeginFrame() { frameBegan_ = Time::RealNow(); }
    /// Drops what has not been drawn for a while, or, at the end of a frame of a new scene, whatever that
    /// frame did not draw: the scene before rarely comes back soon, and its pictures are quickly read again.
    void EndFrame();
    void ForgetTheLastScene() { forgetUndrawn_ = true; }

private:
    struct Picture;
    struct ReadingAhead;

    static std::optional<ReadingAhead>& Ahead();
    using Take = std::function<void(std::size_t index, std::unique_ptr<Picture> picture)>;
    /// Gives each picture to `take` on this thread, in the order that they are ready.
    static void ReadSideBySide(const std::vector<Wanted>& wanted, const Take& take);
    static void SortLargestFirst(std::vector<Wanted>& wanted);
    /// Uploads what was read ahead of those, and leaves the rest.
    void TakeReadAhead(std::vector<Wanted>& wanted);
    void Keep(const Wanted& wanted, const Picture& picture);
    void Upload(Entry& entry, const Picture& picture);

    SDL_Renderer& renderer_;
    std::map<std::pair<std::uint64_t, int>, Entry> entries_;
    double nextSweep_ = 0;
    bool forgetUndrawn_ = false;
    double frameBegan_ = 0;
};

}  // namespace varnock
