/*
 * Checks and tidies typed names letter by letter, where a letter is one UTF-8 character of one or
 * more bytes, so that no character is cut in half and lengths count characters, not bytes.
 */
#include "services/leaderboard/player_name.h"

#include <algorithm>
#include <vector>

namespace varnock::Mavo::PlayerName {
namespace {

constexpr std::size_t MIN_LETTERS = 3;
constexpr std::size_t MAX_LETTERS = 16;
constexpr std::string_view REMOVED = "[]^*()/$%~!&+=<>?:,.;-@\"`·×—―‘’“”•…、。《》！，：；？￥";
constexpr std::string_view WHITE_SPACE =
    " \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u2028"
    "\u2029"
    "\u202F"
    "\u205F\u3000";

/// Each letter's UTF-8 bytes.
std::vector<std::string> Letters(std::string_view text) {
    std::vector<std::string> letters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character. In "é", C3 opens a letter and A9 joins
        // it: one letter of two bytes.
        if (letters.empty() || (byte & 0xC0) != 0x80) letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}

bool IsSpace(const std::string& letter) {
    return WHITE_SPACE.find(letter) != std::string_view::npos;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(Letters(text), IsSpace);
}

std::optional<std::string> Clean(std::string_view typed) {
    std::vector<std::string> letters = Letters(typed);
    std::erase_if(letters,
                  [](const std::string& letter) { return REMOVED.find(letter) != std::string_view::npos; });
    // Counts what the removal has left: "a-b" is now "ab", 2 letters, and refused, while "a b"
    // counts 3 with its space.
    if (letters.size() < MIN_LETTERS || letters.size() > MAX_LETTERS) return std::nullopt;

    while (!letters.empty() && IsSpace(letters.back())) letters.pop_back();
    std::string name;
    for (const std::string& letter : letters) {
        // White space before the first other letter is dropped; inner white space stays.
        if (!name.empty() || !IsSpace(letter)) name += letter;
    }
    return name;
}

}  // namespace varnock::Mavo::PlayerName
