/*
 * Looks up texts in a single table, which the first lookup reads from its content file, and fills
 * values into them.
 */
#include "framework/text/localisation.h"

#include "engine/core/log.h"
#include "framework/text/strings.h"

namespace varnock::Localisation {
namespace {

const Strings::Table& Texts() {
    // If the load throws, the static stays uninitialised and the next lookup tries again.
    static const Strings::Table table = Strings::LoadTable("text/localisation.yaml");
    return table;
}

}  // namespace

bool Has(std::string_view key) {
    return Texts().contains(key);
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const auto found = Texts().find(key);
    return found != Texts().end() ? found->second : std::string(fallback);
}

std::string GetText(std::string_view key) {
    if (!Has(key)) Log::Error("content/text/localisation.yaml has no text for '{}'", key);
    return GetText(key, fmt::format("[{}]", key));
}

std::string Format(std::string_view key, std::string_view value) {
    constexpr std::string_view MARK = "{0}";
    std::string text = GetText(key);
    // The search goes on behind the inserted value, so a value that itself contains the mark can't
    // loop forever. "{0} of {0}" with 12 is replaced at 0, then searched from 2 and replaced at 6.
    for (auto at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at + value.size())) {
        text.replace(at, MARK.size(), value);
    }
    return text;
}

std::string Format(std::string_view key, int value) {
    return Format(key, std::to_string(value));
}

}  // namespace varnock::Localisation
