#pragma once

#include <vector>

#include "engine/draw/sdl.h"

namespace varnock {

/// One picture or fill of a frame, in the renderer's pixels, counted from the top left as SDL does.
struct DrawCall {
    /// Null for a fill of the whole clip with `tint`.
    SDL_Texture* texture = nullptr;
    SDL_Rect part{};
    SDL_FRect place{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Pixel tint{255};
    /// Nothing outside it is drawn.
    SDL_Rect clip{};
    /// What it leaves fully opaque, whatever was there before. Empty when it can't say.
    SDL_Rect covers{};
};

/// The calls of a frame, kept until it is whole: without a graphics card, every pixel drawn costs, and
/// the field's layers hide most of the ones behind them.
class DrawCalls {
public:
    void Add(const DrawCall& call) { calls_.push_back(call); }
    /// Leaves out what later calls cover and draws the rest, in order. `size` is the whole target's.
    void Submit(SDL_Renderer& target, SDL_Point size);
    void Clear() { calls_.clear(); }
    /// The clip of each call, in order: smaller where later calls hide some of it, empty where they hide all.
    std::vector<SDL_Rect> Shown() const;

private:
    std::vector<DrawCall> calls_;
};

}  // namespace varnock
