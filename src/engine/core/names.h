#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

// Names of types and enumerators, taken from the compiler so that no table can fall out of date.
namespace varnock {
namespace detail {

inline constexpr int FIRST_ENUMERATOR = -1;
inline constexpr int ENUMERATOR_COUNT = 101;

/// The signature ends in "= Type::Name]" for an enumerator and in "= (Type)7]" for any other value.
template <auto Value>
consteval auto EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    const bool isNumber = text.front() == '-' || (text.front() >= '0' && text.front() <= '9');
    return isNumber ? std::string_view{} : text;
}

template <class Enum>
inline constexpr auto ENUMERATOR_NAMES = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Index + FIRST_ENUMERATOR)>()...};
}
(std::make_integer_sequence<int, ENUMERATOR_COUNT>{});

}  // namespace detail

/// The name of an enumerator of an `enum class` with a value from -1 to 99; empty for other values.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const long index = static_cast<long>(value) - detail::FIRST_ENUMERATOR;
    return index >= 0 && index < detail::ENUMERATOR_COUNT ? detail::ENUMERATOR_NAMES<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::ENUMERATOR_COUNT && !name.empty(); ++index) {
        if (detail::ENUMERATOR_NAMES<Enum>[index] == name) {
            return static_cast<Enum>(index + detail::FIRST_ENUMERATOR);
        }
    }
    return std::nullopt;
}

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace varnock
