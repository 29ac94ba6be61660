/*
 * Turns a text member of a reply into one bounded line for display.
 */
#include "services/net/server_text.h"

#include "platform/codecs/json.h"

namespace varnock::Mavo {
namespace {

constexpr std::size_t MAX_SHOWN_BYTES = 160;

bool ContinuesCharacter(unsigned char byte) {
    return byte >> 6 == 0b10;
}

}  // namespace

std::string ReadShownText(const Json& object, const char* name) {
    std::string text;
    platform::ReadJsonMember(object, name, text);
    // If the byte at 160 continues a UTF-8 character, the cut moves back to that character's first
    // byte. A shorter text is kept whole, because text[length] is then the terminating null.
    std::size_t length = std::min(text.size(), MAX_SHOWN_BYTES);
    while (length > 0 && ContinuesCharacter(text[length])) --length;
    text.resize(length);
    std::ranges::replace_if(
        text, [](unsigned char letter) { return letter < ' '; }, ' ');
    return text;
}

}  // namespace varnock::Mavo
