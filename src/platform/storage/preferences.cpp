/*
 * Holds the preferences in a map from key to typed value, filled once from the file through the
 * saver. The getters and setters touch only this map, and a save turns all of it back into JSON,
 * provided that something has changed.
 */
#include "platform/storage/preferences.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/codecs/json.h"
#include "platform/storage/saver.h"

namespace varnock::platform {

Preferences::Preferences(Saver& saver) : saver_(saver) {
    saver_.Load(FILE_NAME, [this](std::string_view text) { return Read(text); });
}

// Answering false tells the saver that these bytes are of no use, so that it tries the spare copy.
// Both checks come before the first value is stored, so a refused text leaves the map as it was.
bool Preferences::Read(std::string_view text) {
    const auto json = TryParseJson(text);
    if (!json || !json->is_object()) return false;
    for (const auto& [key, value] : json->items()) {
        // Integers count as numbers too, so they must be tested first: 5 is kept as an integer and
        // 5.0 as a double.
        if (value.is_number_integer()) {
            values_[key] = value.get<std::int64_t>();
        } else if (value.is_number()) {
            values_[key] = value.get<double>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            Log::Warning("{}: '{}' is neither a number nor a text and is left as it is", FILE_NAME, key);
            values_[key] = Other{DumpJson(value)};
        }
    }
    return true;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    // A stored 3000000000 does not fit an int and gives the fallback rather than a cut-off number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<std::string> Preferences::GetOtherAsJson(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || std::holds_alternative<std::string>(found->second)) return std::nullopt;
    const auto* other = std::get_if<Other>(&found->second);
    return other ? other->json : DumpJson(ToJson(found->second));
}

Json Preferences::ToJson(const Value& value) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Other>) {
                // The kept text is parsed again, so that a list goes back as a list and not as a
                // string.
                return ParseJson(held.json);
            } else {
                return Json(held);
            }
        },
        value);
}

void Preferences::Set(std::string_view key, Value value) {
    // The value is copied here, not moved, because the next lines still compare and assign it.
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    // Values of different types are never equal, so replacing the integer 1 with the double 1.0
    // counts as a change.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changed_ = true;
}

void Preferences::Save() {
    if (!std::exchange(changed_, false)) return;
    Json json = Json::object();
    // The keys are unique, so the search that an ordered object makes on each insertion can be skipped.
    auto& members = json.get_ref<Json::object_t&>();
    members.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        members.emplace_back(key, ToJson(value));
    }
    saver_.Save(FILE_NAME, DumpJson(json, JsonLayout::Indented));
}

}  // namespace varnock::platform
