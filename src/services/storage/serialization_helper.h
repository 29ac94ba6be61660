#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/codecs/json.h"

/// Values to and from JSON text. A record takes part through `to_json` and `from_json` functions beside it,
/// and `std::optional` stands for a value that may be none.
namespace varnock::Mavo::Helper::SerializationHelper {

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

/// The shortest text that reads back as the same float; a whole number ends in ".0".
std::string ToJson(float value);

/// Compact. None gives the empty text.
template <class T>
std::string ToJson(const T& value) {
    if constexpr (IS_OPTIONAL<T>) {
        return value ? ToJson(*value) : "";
    } else {
        return platform::DumpJson(Json(value));
    }
}

/// The empty text gives T's zero value. Throws a std::exception when the text is not JSON of a T.
template <class T>
T FromJson(std::string_view text) {
    if (text.empty()) return T{};
    const Json json = platform::ParseJson(text);
    if constexpr (IS_OPTIONAL<T>) {
        return json.is_null() ? T{} : T{platform::ReadJson<typename T::value_type>(json)};
    } else {
        return platform::ReadJson<T>(json);
    }
}

}  // namespace varnock::Mavo::Helper::SerializationHelper
