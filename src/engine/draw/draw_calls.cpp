#include "engine/draw/draw_calls.h"

#include <algorithm>
#include <cmath>

namespace varnock {
namespace {

/// The covers that a frame remembers: the largest, since a few layers do nearly all the hiding.
constexpr std::size_t MAX_COVERS = 8;

long Area(const SDL_Rect& rect) {
    return static_cast<long>(rect.w) * rect.h;
}

SDL_Rect Intersection(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    return SDL_IntersectRect(&one, &other, &both) ? both : SDL_Rect{};
}

/// Every pixel that the call may touch, turned or not.
SDL_Rect Reach(const DrawCall& call) {
    if (!call.texture) return call.clip;
    const float half = call.angle == 0 ? 0 : std::hypot(call.place.w, call.place.h) / 2;
    const float centreX = call.place.x + call.place.w / 2;
    const float centreY = call.place.y + call.place.h / 2;
    const float halfW = call.angle == 0 ? call.place.w / 2 : half;
    const float halfH = call.angle == 0 ? call.place.h / 2 : half;
    const int left = static_cast<int>(std::floor(centreX - halfW));
    const int top = static_cast<int>(std::floor(centreY - halfH));
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(centreX + halfW)) - left,
                         static_cast<int>(std::ceil(centreY + halfH)) - top};
    return Intersection(reach, call.clip);
}

/// What is left of `shown` beside `cover`, where that is still a rectangle; otherwise all of `shown`.
SDL_Rect Uncovered(SDL_Rect shown, const SDL_Rect& cover) {
    const SDL_Rect both = Intersection(shown, cover);
    if (SDL_RectEmpty(&both)) return shown;
    const bool acrossWidth = both.w == shown.w;
    const bool acrossHeight = both.h == shown.h;
    if (acrossWidth && acrossHeight) return {};
    if (acrossWidth && both.y == shown.y) return {shown.x, both.y + both.h, shown.w, shown.h - both.h};
    if (acrossWidth && both.y + both.h == shown.y + shown.h)
        return {shown.x, shown.y, shown.w, shown.h - both.h};
    if (acrossHeight && both.x == shown.x) return {both.x + both.w, shown.y, shown.w - both.w, shown.h};
    if (acrossHeight && both.x + both.w == shown.x + shown.w)
        return {shown.x, shown.y, shown.w - both.w, shown.h};
    return shown;
}

/// Two covers side by side on the same rows, or one above the other on the same columns, make one.
bool Joined(SDL_Rect& into, const SDL_Rect& cover) {
    const bool sameRows = into.y == cover.y && into.h == cover.h;
    const bool sameColumns = into.x == cover.x && into.w == cover.w;
    const bool touchAcross = cover.x <= into.x + into.w && into.x <= cover.x + cover.w;
    const bool touchDown = cover.y <= into.y + into.h && into.y <= cover.y + cover.h;
    if (!(sameRows && touchAcross) && !(sameColumns && touchDown)) return false;
    SDL_UnionRect(&into, &cover, &into);
    return true;
}

void Remember(std::vector<SDL_Rect>& covers, SDL_Rect cover) {
    if (SDL_RectEmpty(&cover)) return;
    for (auto joined = covers.begin(); joined != covers.end();) {
        if (!Joined(cover, *joined)) {
            ++joined;
            continue;
        }
        covers.erase(joined);
        joined = covers.begin();
    }
    if (covers.size() < MAX_COVERS) {
        covers.push_back(cover);
        return;
    }
    SDL_Rect& smallest = *std::ranges::min_element(covers, {}, Area);
    if (Area(cover) > Area(smallest)) smallest = cover;
}

}  // namespace

std::vector<SDL_Rect> DrawCalls::Shown() const {
    std::vector<SDL_Rect> shown(calls_.size());
    std::vector<SDL_Rect> covers;
    // From the front back, since only later calls can hide earlier ones.
    for (std::size_t index = calls_.size(); index-- > 0;) {
        const DrawCall& call = calls_[index];
        const SDL_Rect reach = Reach(call);
        SDL_Rect left = reach;
        for (const SDL_Rect& cover : covers) left = Uncovered(left, cover);
        // A clip of its own for every call would cost more than it saves.
        if (!SDL_RectEmpty(&left)) shown[index] = SDL_RectEquals(&left, &reach) ? call.clip : left;
        Remember(covers, Intersection(call.covers, call.clip));
    }
    return shown;
}

void DrawCalls::Submit(SDL_Renderer& target, SDL_Point size) {
    const std::vector<SDL_Rect> shown = Shown();
    const SDL_Rect whole{0, 0, size.x, size.y};
    SDL_Rect clip{};
    for (std::size_t index = 0; index < calls_.size(); ++index) {
        const DrawCall& call = calls_[index];
        if (SDL_RectEmpty(&shown[index])) continue;
        if (!SDL_RectEquals(&shown[index], &clip)) SDL_RenderSetClipRect(&target, &(clip = shown[index]));
        if (!call.texture) {
            SDL_SetRenderDrawColor(&target, call.tint.r, call.tint.g, call.tint.b, SDL_ALPHA_OPAQUE);
            // Clearing is far quicker than filling, but knows no clipping.
            SDL_RectEquals(&shown[index], &whole) ? SDL_RenderClear(&target)
                                                  : SDL_RenderFillRect(&target, nullptr);
            continue;
        }
        SDL_SetTextureColorMod(call.texture, call.tint.r, call.tint.g, call.tint.b);
        SDL_SetTextureAlphaMod(call.texture, call.tint.a);
        SDL_SetTextureBlendMode(call.texture, call.blend);
        SDL_RenderCopyExF(&target, call.texture, &call.part, &call.place, call.angle, nullptr, call.flip);
    }
    calls_.clear();
    SDL_RenderSetClipRect(&target, nullptr);
}

}  // namespace varnock
