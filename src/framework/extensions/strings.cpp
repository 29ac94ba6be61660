/*
 * Wraps text in rich-text markup and takes apart paths, vectors and letters. GetRichStr chooses
 * the markup and hands fixed hex digits to GetColorRich for its colour cases; MoreDebugInfo logs
 * its green result. Nothing here keeps state, so the calls need no order.
 */
#include "framework/extensions/strings.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/draw/fonts.h"

namespace varnock {

std::string Extensions_String::GetRichStr(std::string_view text, StrOperatType kind, int size) {
    switch (kind) {
        case StrOperatType::Square1: return fmt::format("[{}]", text);
        case StrOperatType::Square2: return fmt::format("【{}】", text);
        case StrOperatType::Red: return GetColorRich(text, "ff0000ff");
        case StrOperatType::Yellow: return GetColorRich(text, "ffff00ff");
        case StrOperatType::BabyBlue: return GetColorRich(text, "00ffffff");
        case StrOperatType::Orange: return GetColorRich(text, "ffa500ff");
        case StrOperatType::Green: return GetColorRich(text, "008000ff");
        case StrOperatType::Size: return fmt::format("<size={}>{}</size>", size, text);
        // Italic and bold also put a space after the closing tag, which the other cases do not.
        case StrOperatType::Italic: return fmt::format("<i>{}</i> ", text);
        case StrOperatType::Bold: return fmt::format("<b>{}</b> ", text);
        default: return {};
    }
}

std::string Extensions_String::GetColorRich(std::string_view text, std::string_view color) {
    return fmt::format("<color=#{}>{}</color>", color, text);
}

// Drops the last extension only: "a/b.tar.gz" gives "a/b.tar".
std::string Extensions_String::GetPathWithoutExtension(std::string_view path) {
    const std::filesystem::path whole(path);
    return whole.parent_path().string() + "/" + whole.stem().string();
}

Vec3 Extensions_String::StringToVector3(std::string_view text) {
    Vec3 vector;
    char close = 0;
    // The bracket is read last, so `close` stays 0 unless all three numbers matched, and one check
    // covers each earlier mismatch. "(1, 2)" fails at the second comma and throws. Text after the
    // bracket is ignored.
    std::sscanf(std::string(text).c_str(), " (%f ,%f ,%f %c", &vector.x, &vector.y, &vector.z, &close);
    if (close != ')') throw std::invalid_argument(fmt::format("'{}' is not a vector", text));
    return vector;
}

int Extensions_String::ToASCII(std::string_view text) {
    const std::u32string letters = Fonts::DecodeUtf8(text);
    // Counts decoded letters, not bytes: a precomposed "é" is two bytes but passes and gives 233.
    if (letters.size() != 1 || letters[0] > 0xFFFF) throw std::invalid_argument("expected a single letter");
    return static_cast<int>(letters[0]);
}

std::string Extensions_String::GetDoubleText(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("an empty text has no last letter");
    // Steps back over UTF-8 continuation bytes to where the last letter starts. "né" is 6E C3 A9:
    // the start moves from 2 to 1, and "éé" results.
    std::size_t start = text.size() - 1;
    while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
    return fmt::format("{0}{0}", text.substr(start));
}

void Extensions_Object::MoreDebugInfo(std::string_view text) {
    if (!text.empty()) Log::Info("{}", Extensions_String::GetRichStr(text, StrOperatType::Green));
}

}  // namespace varnock
