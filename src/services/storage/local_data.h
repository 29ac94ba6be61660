#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/storage/serialization_helper.h"

namespace varnock::Mavo::Helper {

/// Typed items in the preferences, as JSON text that may be enciphered. Slow to compile: include it from .cpp
/// files.
class LocalData {
public:
    /// Leads the keys in place of the app's name while there is no app configuration.
    static constexpr char FallbackKeyPrefix[] = "Unconfigured_";

    /// When enciphering fails, the item keeps its old value.
    template <class T>
    static void SaveData(std::string_view key, const T& data, bool isEncry = false) {
        SaveText(key, SerializationHelper::ToJson(data), isEncry);
    }

    /// Gives the default for an item that is absent, empty or unreadable. An unreadable one is logged, and
    /// its text is kept under its key followed by "_unreadable". Ask for a `std::optional` to tell whether
    /// there is an item.
    template <class T>
    static T GetData(std::string_view key, bool isEncry = false, T defaultValue = {}) {
        ReadText(key, isEncry,
                 [&](std::string_view json) { defaultValue = SerializationHelper::FromJson<T>(json); });
        return defaultValue;
    }

private:
    static std::string GetLocalDataKey(std::string_view key);
    static void SaveText(std::string_view key, std::string json, bool isEncry);
    static void ReadText(std::string_view key, bool isEncry,
                         const std::function<void(std::string_view)>& parse);
};

}  // namespace varnock::Mavo::Helper
