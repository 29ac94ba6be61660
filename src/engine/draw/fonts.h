#pragma once

#include <string>
#include <string_view>

#include "engine/draw/bitmap.h"

/// The game's typeface, with fallbacks behind it for the letters that it lacks. Sizes are in pixels.
namespace varnock::Fonts {

/// Broken bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

/// Whether any of the fonts has that letter.
bool Covers(char32_t letter);
/// How far the pen moves for `letter` when it follows `previous` (0 at the start of a line).
float Advance(char32_t previous, char32_t letter, int size);
/// Paints one letter, grown by `outline` on every side, with the pen at (x, baseline).
void Stamp(Bitmap& target, char32_t letter, int size, int outline, int x, int baseline, Color color);

}  // namespace varnock::Fonts
