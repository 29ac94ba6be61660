/*
 * Turns UTF-8 text into letters, measures them and paints them into a bitmap through SDL_ttf.
 * Measuring and painting both ask one shared Library for a font, which comes from the first file
 * that has the letter. The open fonts are shared, changeable state: a size or outline set for one
 * request stays until another request changes it, so a font pointer must be used before the next
 * call to Font.
 */
#include "engine/draw/fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <bit>
#include <map>
#include <utility>

#include "engine/core/content.h"
#include "engine/draw/sdl.h"

namespace varnock::Fonts {
namespace {

// The order is the priority: FaceOf searches from the front, and the first font also stands in for
// letters that none of them has.
constexpr std::array FILES = {"Dosis-ExtraBold.otf", "DejaVuSans-Bold.ttf", "DroidSansFallback.ttf"};
constexpr char32_t REPLACEMENT = 0xFFFD;

/// Opens each font once, when a letter first needs it, and sets its size on every use.
class Library {
public:
    Library() { TTF_Init(); }
    ~Library() {
        // The fonts must close before TTF_Quit. Left to the array's own destruction, they would
        // close after this body, when the library has already shut down.
        for (Face& face : faces_) face.font.reset();
        TTF_Quit();
    }

    /// -1 when no font has the letter.
    int FaceOf(char32_t letter) {
        for (std::size_t face = 0; face < FILES.size(); ++face) {
            // Open runs inside the search, so a fallback file is read only once every font before
            // it has turned out to lack some letter.
            if (TTF_GlyphIsProvided32(Open(face).font.get(), letter)) return static_cast<int>(face);
        }
        return -1;
    }

    TTF_Font* Font(char32_t letter, int size, int outline) {
        Face& face = Open(std::max(FaceOf(letter), 0));
        // The exchange stores the new style while comparing the old one, so repeated requests for
        // one style skip the costly resizing.
        if (std::pair(size, outline) != std::exchange(face.style, {size, outline})) {
            TTF_SetFontOutline(face.font.get(), outline);
            TTF_SetFontSize(face.font.get(), size);
        }
        return face.font.get();
    }

private:
    struct Face {
        std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font{nullptr, TTF_CloseFont};
        std::pair<int, int> style;
    };

    Face& Open(std::size_t index) {
        Face& face = faces_[index];
        if (face.font) return face;
        // Size 1 is only a placeholder. A new face's style is {0, 0}, so the first request for a
        // real size differs from it and sets the font up.
        face.font.reset(TTF_OpenFont(Content::Path(std::string("fonts/") + FILES[index]).c_str(), 1));
        if (!face.font) throw ContentError(std::string("content/fonts/") + FILES[index] + ": cannot be read");
        TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
        return face;
    }

    std::array<Face, FILES.size()> faces_;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// Blends with alpha that isn't premultiplied, hence the division by the resulting alpha. White at
// coverage 0.2 over opaque black gives behind 0.8, alpha 1 and a grey of 51. Coverage must be
// above 0, or a transparent pixel below would make this divide by zero.
void PaintOver(Pixel& below, Color color, float coverage) {
    const float behind = below.a / 255.0f * (1 - coverage);
    const float alpha = coverage + behind;
    below = Pixel(
        glm::round(Color((Vec3(color) * 255.0f * coverage + Vec3(below) * behind) / alpha, alpha * 255)));
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the sequence's length, and 0 means plain ASCII. For C3 A9 the
        // length is 2, the lead keeps 3, and 3 << 6 | 0x29 makes 0xE9.
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // A byte that doesn't continue the sequence is left unread, so the next letter starts
        // there: C3 followed by 'A' gives a replacement and then 'A'.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            letter = letter << 6 | (text[at++] & 0x3F);
        }
        // Length 1 is a continuation byte without a lead. Zero is replaced too, which keeps it
        // free to mean "no previous letter" in Advance.
        const bool broken = missing > 0 || length == 1 || length > 4 || letter == 0 || letter > 0x10FFFF;
        letters += broken ? REPLACEMENT : letter;
    }
    return letters;
}

bool Covers(char32_t letter) {
    return TheLibrary().FaceOf(letter) >= 0;
}

float Advance(char32_t previous, char32_t letter, int size) {
    // Measured once at a large size: the library only gives whole pixels.
    constexpr int MEASURING_SIZE = 1000;
    static std::map<std::pair<char32_t, char32_t>, float> ems;
    // The key has no size because the stored value is a fraction of the size: 600 pixels at the
    // measuring size become 0.6, which is 12 at size 20.
    const auto [entry, isNew] = ems.try_emplace({previous, letter});
    if (isNew) {
        TTF_Font* font = TheLibrary().Font(letter, MEASURING_SIZE, 0);
        int advance = 0;
        TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        if (previous != 0) advance += TTF_GetFontKerningSizeGlyphs32(font, previous, letter);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second * size;
}

void Stamp(Bitmap& target, char32_t letter, int size, int outline, int x, int baseline, Color color) {
    if (letter <= ' ') return;
    TTF_Font* font = TheLibrary().Font(letter, size, outline);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // Rendered in white because only the alpha is used, as coverage; the colour comes in with
    // PaintOver.
    const Bitmap glyph = sdl::ToBitmap(
        sdl::Owned<SDL_Surface>(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})).get());

    // The library's picture starts at the pen and the ascent, unless the letter sticks out beyond them.
    const int ascent = TTF_FontAscent(font) - 2 * outline;
    const int originX = x + std::min(left, 0) - outline;
    const int originY = baseline - std::max(ascent, top - 2 * outline) - outline;
    // Both loops visit only the overlap with the target. With originY at -3 they start at row 3,
    // which lands on target row 0; an empty glyph picture paints nothing.
    for (int row = std::max(0, -originY); row < std::min(glyph.height, target.height - originY); ++row) {
        for (int column = std::max(0, -originX); column < std::min(glyph.width, target.width - originX);
             ++column) {
            const float coverage = glyph.At(column, row).a / 255.0f * color.a;
            if (coverage > 0) PaintOver(target.At(originX + column, originY + row), color, coverage);
        }
    }
}

}  // namespace varnock::Fonts
