/*
 * Parses, writes and reads JSON with limits on nesting and number range.
 */
#include "platform/codecs/json.h"

#include <algorithm>
#include <limits>

namespace varnock::platform {

Json ParseJson(std::string_view text) {
    constexpr int MAX_DEPTH = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        // Thrown during parsing, before a deeper tree exists for recursive code such as `dump` to
        // walk.
        if (depth > MAX_DEPTH) throw std::invalid_argument("the JSON text is nested too deeply");
        return true;
    });
}

std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string DumpJson(const Json& json, JsonLayout layout) {
    const bool indented = layout == JsonLayout::Indented;
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace) + (indented ? "\n" : "");
}

int ReadJsonInt(const Json& json) {
    if (!json.is_number_integer()) throw std::invalid_argument("expected a whole number");
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so rounding only affects values that are clamped anyway:
    // 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<double>(json.get<double>(), Limits::min(), Limits::max()));
}

}  // namespace varnock::platform
