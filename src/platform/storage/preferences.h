#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/codecs/json_fwd.h"

namespace varnock::platform {

class Saver;

/// Numbers and texts by key, kept between runs as one flat JSON object. A key that is absent, or that holds
/// another type, reads as the fallback. Values of other kinds, which only an edited file holds, are written
/// back as they were.
class Preferences {
public:
    static constexpr char FILE_NAME[] = "preferences.json";

    /// Reads the file.
    explicit Preferences(Saver& saver);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// The JSON text of a value that is not a text, or nothing.
    std::optional<std::string> GetOtherAsJson(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Starts writing the changes now. The device does so within a moment anyway.
    void Save();

private:
    /// As found in the file, in JSON.
    struct Other {
        std::string json;
        bool operator==(const Other&) const = default;
    };
    using Value = std::variant<std::int64_t, double, std::string, Other>;

    static Json ToJson(const Value& value);
    bool Read(std::string_view text);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    Saver& saver_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace varnock::platform
