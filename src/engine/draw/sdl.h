#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/draw/bitmap.h"

// For the engine's own source files only.
namespace varnock::sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// A surface over the bitmap's own pixels, which must outlive it.
Owned<SDL_Surface> View(const Bitmap& bitmap);
/// A baked sprite's picture in the layout of a Bitmap, or one of its smaller ones. Null, and logged, when it
/// cannot be read.
Owned<SDL_Surface> ReadBaked(const std::string& name, int level = 0);
/// Empty for a null surface.
Bitmap ToBitmap(SDL_Surface* surface);
/// As `Bitmap::Resized`, from a surface in the layout of a Bitmap, without copying it first.
Bitmap Resized(const SDL_Surface& rgba, int newWidth, int newHeight);

}  // namespace varnock::sdl
