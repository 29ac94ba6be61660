/*
 * Splits form-encoded text into pairs, decodes each name and value, and looks values up by
 * scanning the pairs in order.
 */
#include "server/form.h"

#include <charconv>

namespace varnock::server {

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    constexpr int HEX = 16;
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        unsigned char byte = 0;
        const char* digits = text.data() + index + 1;
        // Both digits must lie inside the text and both must be read: "%41" becomes 'A', while
        // "%4" and "%4g" stay as they are. The loop's own step passes the '%', the extra two the
        // digits.
        if (letter == '%' && index + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, HEX).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            index += 2;
        } else {
            decoded += plusIsSpace && letter == '+' ? ' ' : letter;
        }
    }
    return decoded;
}

void Form::Add(std::string_view encoded) {
    while (!encoded.empty()) {
        const std::size_t end = encoded.find('&');
        const std::string_view pair = encoded.substr(0, end);
        encoded = end == std::string_view::npos ? std::string_view() : encoded.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // Decoding comes after the split, so an escaped separator stays data: "a=b%26c" gives the
        // name "a" and the value "b&c".
        fields_.emplace_back(
            PercentDecode(pair.substr(0, equals), true),
            equals == std::string_view::npos ? "" : PercentDecode(pair.substr(equals + 1), true));
    }
}

std::optional<std::string> Form::Find(std::string_view name) const {
    for (const auto& [key, value] : fields_) {
        if (key == name) return value;
    }
    return std::nullopt;
}

}  // namespace varnock::server
