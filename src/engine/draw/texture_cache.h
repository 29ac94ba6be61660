#pragma once

#include <map>

#include "engine/draw/sdl.h"
#include "engine/draw/sprite.h"

namespace varnock {

/// One renderer's textures of the sprites that were drawn lately.
class TextureCache {
public:
    struct Entry {
        /// Null when the sprite cannot be read or has nothing to show.
        sdl::Owned<SDL_Texture> texture;
        /// Of the whole picture, in pixels.
        Vec2 size{};
        /// The pixels that the texture holds, from the bottom left. Empty margins cost neither memory nor
        /// drawing.
        Rect kept;
        bool isOpaque = false;
        bool isBaked = false;
        double lastDrawn = 0;
    };

    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// The sprite halved `level` times.
    const Entry& Get(const Sprite& sprite, int level);
    /// Drops what has not been drawn for a while.
    void EndFrame();

private:
    void Upload(Entry& entry, SDL_Surface& picture);

    SDL_Renderer& renderer_;
    std::map<std::pair<std::uint64_t, int>, Entry> entries_;
    double nextSweep_ = 0;
};

}  // namespace varnock
