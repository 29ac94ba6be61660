/*
 * Sizes a sprite and hands it to the painter, whole or in pieces. `LocalBounds` settles the box
 * from fit, size and flip, and `Draw` and `UnscaledSize` build on it. Only `Fit::none` with a size
 * set goes through `Spans`, which cuts each axis into borders and middle.
 */
#include "engine/draw/sprite_renderer.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

/// A stretch of one axis: where it is drawn, and which fraction of the sprite it shows.
struct Span {
    float from, to;
    float partFrom, partTo;
};

std::vector<Span> Spans(float from, float to, float natural, float lowBorder, float highBorder, bool tiled) {
    const float length = to - from;
    if (std::abs(length - natural) < 0.01f) return {{from, to, 0, 1}};

    // Borders shrink only when there is no room for them.
    const float squeeze = std::min(1.0f, length / std::max(lowBorder + highBorder, 1.0f));
    // Only the drawn borders are squeezed, not the fractions: at a length of 30, two borders of 20
    // become 15 each but still show their full part of the sprite.
    const Span middle{from + lowBorder * squeeze, to - highBorder * squeeze, lowBorder / natural,
                      1 - highBorder / natural};
    const float tile = std::max(natural - lowBorder - highBorder, 1.0f);
    const float count = tiled ? std::max(1.0f, std::round((middle.to - middle.from) / tile)) : 1;

    std::vector<Span> spans;
    if (lowBorder > 0) spans.push_back({from, middle.from, 0, middle.partFrom});
    for (float index = 0; index < count; ++index) {
        spans.push_back({glm::mix(middle.from, middle.to, index / count),
                         glm::mix(middle.from, middle.to, (index + 1) / count), middle.partFrom,
                         middle.partTo});
    }
    if (highBorder > 0) spans.push_back({middle.to, to, middle.partTo, 1});
    return spans;
}

}  // namespace

void SpriteRenderer::Declare(Settings& settings) {
    Graphic::Declare(settings);
    settings.Add("sprite", sprite);
    settings.Add("size", size);
    settings.Add("fit", fit);
    settings.Add("tiled", tiled);
    settings.Add("flipX", flipX);
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 window = Display::Size() / Display::PixelsPerPictureUnit();
    if (fit == Fit::window) return Rect::Around({}, window);
    if (!sprite) return Rect::Around({}, size);

    const Vec2 natural = sprite.Size();
    const Vec2 wanted = fit == Fit::cover ? window : size;
    // An axis without a wanted size counts as ratio 1, so under `Fit::inside` it also keeps the
    // sprite from growing past its natural size.
    const Vec2 ratio{wanted.x > 0 ? wanted.x / natural.x : 1, wanted.y > 0 ? wanted.y / natural.y : 1};
    if (fit == Fit::inside) return Rect::Around({}, natural * std::min(ratio.x, ratio.y));
    if (fit == Fit::cover) return Rect::Around({}, natural * std::max(ratio.x, ratio.y));

    const Rect box{sprite.Box().min * ratio, sprite.Box().max * ratio};
    // Mirrored about the pivot at x = 0: -30 to 70 becomes -70 to 30.
    return flipX ? Rect{{-box.max.x, box.min.y}, {-box.min.x, box.max.y}} : box;
}

Vec2 SpriteRenderer::UnscaledSize() const {
    return Pose{.space = Object().WorldPose().space}.PictureToWorld(LocalBounds()).Size();
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite) return;
    const Rect box = LocalBounds();
    if (fit != Fit::none || size == Vec2(0))
        return painter.Paint({.sprite = sprite, .box = box, .color = color, .flipX = flipX});

    const Sprite::Slices borders = sprite.Borders();
    const auto columns = Spans(box.min.x, box.max.x, sprite.Size().x, borders.left, borders.right, tiled);
    const auto rows = Spans(box.min.y, box.max.y, sprite.Size().y, borders.bottom, borders.top, tiled);
    // The box is already mirrored about the pivot, so columns swap sides within it: in -70 to 30,
    // the column from -70 to -50 lands at 10 to 30.
    const float across = box.min.x + box.max.x;
    for (const Span& y : rows) {
        for (const Span& x : columns) {
            painter.Paint(
                {.sprite = sprite,
                 .box = {{flipX ? across - x.to : x.from, y.from}, {flipX ? across - x.from : x.to, y.to}},
                 .part = {{x.partFrom, y.partFrom}, {x.partTo, y.partTo}},
                 .color = color,
                 .flipX = flipX,
                 .isPiece = true});
        }
    }
}

}  // namespace varnock
