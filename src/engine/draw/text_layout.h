#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/bitmap.h"

namespace varnock {

enum class TextAlign { left, centre, right };

struct TextStyle {
    int size = 40;
    int outline = 0;
    Color outlineColor{};
    TextAlign align = TextAlign::centre;
    /// Zero for no wrapping.
    float wrapWidth = 0;
    bool markup = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    Vec2 Size() const { return size_; }
    /// The picture is larger than `Size` by the same margin on every side.
    Bitmap Render(Color plainColor) const;

private:
    struct Letter {
        char32_t code;
        std::optional<Color> color;
        float x = 0;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    std::vector<Letter> Parse(std::string_view text);
    void Wrap(const std::vector<Letter>& letters);
    void AddLine(std::span<const Letter> letters);

    TextStyle style_;
    std::vector<Line> lines_;
    Vec2 size_{};
};

}  // namespace varnock
