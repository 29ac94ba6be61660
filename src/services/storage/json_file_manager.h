#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "services/storage/serialization_helper.h"

/// JSON files in the data folder, named without their ".json". Slow to compile: include it from .cpp files.
namespace varnock::Mavo::JsonFileManager {

std::filesystem::path GetJsonPath(std::string_view jsonName);

/// Writes the text as it is. Answers false, leaving the old file, when it cannot be enciphered or written.
bool SaveJson(std::string_view fileName, std::string_view content, bool isEncry = false);
/// The file's text. A missing or unreadable file is logged as an error.
std::optional<std::string> LoadJson(std::string_view jsonName, bool isEncry = false);

/// Gives nothing for "null", and logs and gives nothing for text that is not JSON of a T. `isRemoveSymbol`
/// first strips all white space, also inside strings.
template <class T>
std::optional<T> FromJson(std::string json, bool isRemoveSymbol = false) {
    if (isRemoveSymbol)
        std::erase_if(json, [](char c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r'; });
    std::optional<T> value;
    Log::Guard([&] { value = Helper::SerializationHelper::FromJson<std::optional<T>>(json); });
    return value;
}

template <class T>
std::string ToJson(const T& obj) {
    const std::string text = Helper::SerializationHelper::ToJson(obj);
    return text.empty() ? "null" : text;
}

template <class T>
std::optional<T> GetObjectListForJsonName(std::string_view jsonName, bool isEncry = false,
                                          bool isRemoveSymbol = false) {
    auto text = LoadJson(jsonName, isEncry);
    return text ? FromJson<T>(std::move(*text), isRemoveSymbol) : std::nullopt;
}

}  // namespace varnock::Mavo::JsonFileManager
