/*
 * Reads the text tables, keeps one per language, and gathers the characters they use to check a
 * font against them. The gathering splits UTF-8 into code points and files them in a map, which
 * drops repeats and sorts the logged list.
 */
#include "framework/text/strings.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/node.h"

namespace varnock::Strings {
namespace {

/// Characters that the game puts between texts.
constexpr std::string_view EXTRA_CHARACTERS = "0123456789 :()x[]/+$";

/// Files each character of a UTF-8 text under its code point.
void CollectCharacters(std::string_view text, std::map<char32_t, std::string_view>& characters) {
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits of the first byte give the character's length, and none means a
        // single byte. For C3 A9 there are two: the mask 0x7F >> 2 keeps 3 of C3, and 3 << 6 |
        // 0x29 makes E9.
        const int marks = std::countl_one(lead);
        const std::string_view bytes = text.substr(0, std::max(marks, 1));
        char32_t code = lead & (0x7F >> marks);
        for (const char next : bytes.substr(1)) code = code << 6 | (next & 0x3F);
        // Keeps a view and not a copy, so the text has to outlive the map. The constant and the
        // static tables both do.
        characters.emplace(code, bytes);
        text.remove_prefix(bytes.size());
    }
}

}  // namespace

Table LoadTable(const std::string& relativePath) {
    const Node file = Node::LoadContent(relativePath);
    Table table;
    for (const Node& entry : file.AsMap()) table[entry.key] = entry.AsString();
    return table;
}

const Table& TableOf(Language language) {
    static std::map<Language, Table> tables;
    // The table is loaded before anything is inserted, so a load that throws leaves no empty entry
    // behind and the next call reads the file again.
    if (!tables.contains(language))
        tables.emplace(language, LoadTable(fmt::format("text/strings/{}.yaml", EnumName(language))));
    return tables[language];
}

void PrintAllStrings(const std::function<bool(char32_t)>& fontHasCharacter) {
    std::map<char32_t, std::string_view> characters;
    CollectCharacters(EXTRA_CHARACTERS, characters);
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        for (const auto& [key, text] : TableOf(static_cast<Language>(language)))
            CollectCharacters(text, characters);
    }

    std::string all;
    for (const auto& [code, bytes] : characters) {
        all += bytes;
        if (!fontHasCharacter(code)) Log::Warning("has no character: {}", bytes);
    }
    Log::Info("{}", all);
}

}  // namespace varnock::Strings
