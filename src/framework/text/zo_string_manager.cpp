/*
 * Keys are looked up in the table of the language held in the static language_. SelectLanguage
 * therefore affects only later lookups: a string already handed out is a copy and keeps its
 * language.
 */
#include "framework/text/zo_string_manager.h"

#include "framework/utils.h"
#include "platform/device.h"

namespace varnock {

std::string ZoStringManager::GetString(std::string_view key) {
    if (key.empty()) return " ";
    const Strings::Table& table = Strings::TableOf(language_);
    const auto found = table.find(key);
    if (found != table.end()) return found->second;
    // Shown as it is, so that a player sees something; the log says what is missing.
    Log::Warning("the text table has no key '{}'", key);
    return fmt::format("[{}]", key);
}

// The number is put in after the lookup, so the fallbacks for an empty or unknown key pass through
// the replacement too.
std::string ZoStringManager::GetString(std::string_view key, int number) {
    return Utils::ReplaceSubtring(GetString(key), number);
}

void ZoStringManager::SelectLanguage() {
    using enum Strings::Language;
    // Codes are matched whole: "pt" selects Portuguese, while a longer form such as "pt-BR" would
    // select English.
    static const std::map<std::string, Strings::Language> BY_CODE{
        {"ru", russian}, {"de", german},     {"fr", french}, {"es", spanish},
        {"it", italian}, {"pt", portuguese}, {"pl", polish}, {"tr", turkish},
        {"zh", chinese}, {"ja", japanese},   {"ko", korean}};
    const auto found = BY_CODE.find(platform::Device::Config().SystemLanguage());
    language_ = found != BY_CODE.end() ? found->second : english;
}

}  // namespace varnock
