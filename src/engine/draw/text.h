#pragma once

#include <string>

#include "engine/draw/graphic.h"
#include "engine/draw/text_layout.h"

namespace varnock {

/// Shows UTF-8 text. Its object is at the text's middle height, and at its left end, centre or right end.
class Text : public Graphic {
public:
    std::string text;
    int size = 40;
    /// Width of the dark outline; 0 for dark text on parchment.
    int outline = 4;
    Color outlineColor = Color(0x3b, 0x2a, 0x2e, 0xff) / 255.0f;
    TextAlign align = TextAlign::centre;
    /// The room that it has; zero on an axis for no limit. Text that would not fit is shrunk.
    Vec2 box{};
    /// Breaks lines at the box's width before shrinking.
    bool wrap = false;
    /// Reads <color=#rrggbb>...</color>. Leave it off for text from outside.
    bool markup = false;

    void Declare(Settings& settings) override;
    void Validate() const override;
    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;

    /// Its width in picture units before any shrinking.
    float MeasuredWidth() const { return Layout().Size().x; }

private:
    const TextLayout& Layout() const;

    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
    mutable TextLayout layout_;
    mutable Sprite picture_;
    mutable Color pictureColor_{};
};

}  // namespace varnock
