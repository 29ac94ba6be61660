/*
 * Turns a string into positioned letters and then into a picture. The constructor parses colour
 * tags, breaks the letters into lines and measures them; `Render` can then stamp the stored lines
 * in whichever plain colour is given.
 */
#include "engine/draw/text_layout.h"

#include "engine/draw/fonts.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

// As fractions of the font size. The baseline puts capitals in the middle of their line.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BASELINE = 0.96f;
constexpr float OVERHANG = 0.2f;

constexpr int MAX_PICTURE_SIDE = 4096;
constexpr std::string_view COLOR_OPEN = "<color=#";
constexpr std::string_view COLOR_CLOSE = "</color>";

/// Chinese and Japanese have no spaces; a line may break before any of their letters.
bool BreaksBefore(char32_t letter) {
    return letter >= 0x3040 && letter <= 0x9FFF;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style_(style) {
    Wrap(Parse(text));
    size_.y = lines_.size() * LINE_HEIGHT * style.size;
}

std::vector<TextLayout::Letter> TextLayout::Parse(std::string_view text) {
    std::vector<Letter> letters;
    // The open tags' colours, innermost last. The first entry stands for the plain colour and is
    // never popped, so a closing tag too many is shown as text.
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        if (style_.markup && text.starts_with(COLOR_CLOSE) && colors.size() > 1) {
            colors.pop_back();
            text.remove_prefix(COLOR_CLOSE.size());
            continue;
        }
        const std::size_t end = text.find('>');
        if (style_.markup && text.starts_with(COLOR_OPEN) && end != std::string_view::npos) {
            if (const auto color = ParseHexColor(text.substr(COLOR_OPEN.size(), end - COLOR_OPEN.size()))) {
                colors.push_back(color);
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // Searching from 1 takes a '<' that begins no valid tag as a letter, so each round
        // consumes something: "a<b" is read as "a" and then "<b".
        const std::string_view plain = text.substr(0, text.find('<', 1));
        for (const char32_t code : Fonts::DecodeUtf8(plain)) letters.push_back({code, colors.back()});
        text.remove_prefix(plain.size());
    }
    return letters;
}

void TextLayout::Wrap(const std::vector<Letter>& letters) {
    for (std::span rest(letters); !rest.empty();) {
        std::size_t count = 0;
        std::size_t lastBreak = 0;
        for (float width = 0; count < rest.size() && rest[count].code != '\n'; ++count) {
            if (rest[count].code == ' ' || BreaksBefore(rest[count].code)) lastBreak = count;
            width += Fonts::Advance(count > 0 ? rest[count - 1].code : 0, rest[count].code, style_.size);
            // The first letter is kept however wide it is, or the outer loop would never advance.
            // With no break found, the word is cut before the letter that overflows.
            if (style_.wrapWidth > 0 && width > style_.wrapWidth && count > 0) {
                if (lastBreak > 0) count = lastBreak;
                break;
            }
        }
        AddLine(rest.first(count));
        // The break swallows one newline or space, so two newlines between words leave an empty
        // line, while a single one at the very end adds none.
        const bool atSeparator = count < rest.size() && (rest[count].code == '\n' || rest[count].code == ' ');
        rest = rest.subspan(count + (atSeparator ? 1 : 0));
    }
}

void TextLayout::AddLine(std::span<const Letter> letters) {
    Line& line = lines_.emplace_back();
    char32_t previous = 0;
    for (const Letter& letter : letters) {
        line.width += Fonts::Advance(std::exchange(previous, letter.code), letter.code, style_.size);
        // The place keeps the adjustment for the pair: if a letter advances 20 alone but 18 after
        // its neighbour, a line of 100 grows to 118 and the letter stands at 98.
        line.letters.emplace_back(letter).x = line.width - Fonts::Advance(0, letter.code, style_.size);
    }
    size_.x = std::max(size_.x, line.width);
}

Bitmap TextLayout::Render(Color plainColor) const {
    const float margin = style_.outline + OVERHANG * style_.size;
    const glm::ivec2 extent = glm::min(glm::ivec2(glm::ceil(size_ + 2 * margin)), MAX_PICTURE_SIDE);
    Bitmap picture(extent.x, extent.y);

    const auto stampAll = [&](int outline) {
        for (std::size_t row = 0; row < lines_.size(); ++row) {
            // Left, centre and right count as 0, 1 and 2 halves of the free room: a line of 120 in
            // a text of 200 moves by 0, 40 or 80.
            const float left = margin + (size_.x - lines_[row].width) * static_cast<int>(style_.align) / 2;
            const float baseline = margin + (row * LINE_HEIGHT + BASELINE) * style_.size;
            for (const Letter& letter : lines_[row].letters) {
                Fonts::Stamp(picture, letter.code, style_.size, outline, std::lround(left + letter.x),
                             std::lround(baseline),
                             outline > 0 ? style_.outlineColor : letter.color.value_or(plainColor));
            }
        }
    };
    // All outlines first, so that none cuts into the letter before it.
    if (style_.outline > 0) stampAll(style_.outline);
    stampAll(0);
    return picture;
}

}  // namespace varnock
