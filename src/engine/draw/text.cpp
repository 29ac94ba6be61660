/*
 * Lays text out, shrinks it to its box and paints it as one picture. Layout and picture are cached
 * in mutable members: `Layout` renews the first when the text or style changes and drops the
 * second, which `Draw` then renders again.
 */
#include "engine/draw/text.h"

#include "engine/templates/settings.h"

namespace varnock {

void Text::Declare(Settings& settings) {
    Graphic::Declare(settings);
    settings.Add("text", text);
    settings.Add("size", size);
    settings.Add("outline", outline);
    settings.Add("outlineColor", outlineColor);
    settings.Add("align", align);
    settings.Add("box", box);
    settings.Add("wrap", wrap);
    settings.Add("markup", markup);
}

void Text::Validate() const {
    if (size < 1 || outline < 0)
        throw ContentError("a text's size must be positive and its outline not negative");
    // Without a width, wrapping would silently be off.
    if (wrap && box.x <= 0) throw ContentError("a text that wraps needs a box");
}

const TextLayout& Text::Layout() const {
    const TextStyle style{size, outline, outlineColor, align, wrap ? box.x : 0, markup};
    if (text != laidOutText_ || style != laidOutStyle_) {
        laidOutText_ = text;
        laidOutStyle_ = style;
        layout_ = TextLayout(text, style);
        picture_ = {};
    }
    return layout_;
}

Rect Text::LocalBounds() const {
    Vec2 extent = Layout().Size();
    // Both axes shrink together, and height is checked after width: 400 by 48 in a box of 200 by
    // 20 becomes 200 by 24, then about 167 by 20.
    if (box.x > 0 && extent.x > box.x) extent *= box.x / extent.x;
    if (box.y > 0 && extent.y > box.y) extent *= box.y / extent.y;
    return Rect::Around({extent.x / 2 * (1 - static_cast<int>(align)), 0}, extent);
}

void Text::Draw(Painter& painter) const {
    // This goes through `Layout`, so it must come before `layout_` and `picture_` are read.
    const Rect bounds = LocalBounds();
    if (layout_.Size().x <= 0) return;

    // The letters' colour is in the picture, so that it tints neither the outline nor marked-up words.
    const Color plain(Vec3(color), 1);
    if (!picture_ || plain != pictureColor_) {
        pictureColor_ = plain;
        picture_ = Sprite::FromBitmap(layout_.Render(plain));
    }
    // The picture has a margin that the layout's size lacks, so it is scaled by the layout's ratio
    // and reaches past the bounds.
    const float shrink = bounds.Size().x / layout_.Size().x;
    painter.Paint({.sprite = picture_,
                   .box = Rect::Around(bounds.Centre(), picture_.Size() * shrink),
                   .color = {1, 1, 1, color.a}});
}

}  // namespace varnock
