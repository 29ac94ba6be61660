#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Slow to compile: include it from .cpp files. Headers can declare with "platform/codecs/json_fwd.h".
#include "platform/codecs/json_fwd.h"

namespace varnock::platform {

/// Throws a std::exception for text that is not JSON, or that nests deeply enough to endanger the stack.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);

enum class JsonLayout { Compact, Indented };

/// Never fails: bytes that are not UTF-8 become the replacement character.
std::string DumpJson(const Json& json, JsonLayout layout = JsonLayout::Compact);

/// A whole number, brought into the range of an int. Throws for anything else.
int ReadJsonInt(const Json& json);

/// Like `Json::get`, but a number that does not fit is never wrapped around.
template <class T>
T ReadJson(const Json& json) {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        return static_cast<T>(ReadJsonInt(json));
    } else if constexpr (requires(T list) { list.emplace_back(); }) {
        T list;
        for (const Json& item : json.get_ref<const Json::array_t&>())
            list.push_back(ReadJson<typename T::value_type>(item));
        return list;
    } else {
        return json.get<T>();
    }
}

/// Sets the field from the object's member, unless that is missing or null. Throws when the types differ.
template <class T>
void ReadJsonMember(const Json& object, const char* name, T& field) {
    if (!object.is_object()) throw std::invalid_argument("expected a JSON object");
    if (const auto member = object.find(name); member != object.end() && !member->is_null())
        field = ReadJson<T>(*member);
}

}  // namespace varnock::platform
