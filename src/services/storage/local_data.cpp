/*
 * Stores items as JSON text in the preferences, under keys that begin with the app's name. Saving
 * skips the write if enciphering fails; reading hands the text to the caller's parser, and
 * whatever cannot be read is copied to a spare key before a later save can replace it.
 */
#include "services/storage/local_data.h"

#include "platform/device.h"
#include "services/app_info.h"
#include "services/storage/des_encoder.h"

namespace varnock::Mavo::Helper {
namespace {

using platform::Device;

/// Copies the text to a key that holds nothing else, and gives that key.
std::string KeepAside(const std::string& key, const std::string& text) {
    std::string aside = key + "_unreadable";
    // The text itself is the default, so the loop stops both at a free key and at one that already
    // holds this text. Reading the same broken item twice thus makes one copy; a different text
    // goes on to "_unreadable2".
    for (int number = 2; Device::Prefs().GetString(aside, text) != text; ++number)
        aside = fmt::format("{}_unreadable{}", key, number);
    Device::Prefs().SetString(aside, text);
    return aside;
}

}  // namespace

std::string LocalData::GetLocalDataKey(std::string_view key) {
    // With the name "Demo", the key "coins" becomes "Demo_coins". Changing the name, or saving
    // before the configuration is present, puts items under another prefix, where later reads do
    // not find them.
    return (AppInfo::IsPresent() ? AppInfo::Instance().APP_NAME + "_" : FallbackKeyPrefix).append(key);
}

void LocalData::SaveText(std::string_view key, std::string json, bool isEncry) {
    auto stored = isEncry ? DESEncoder::TryEncrypt(json) : std::move(json);
    if (stored) Device::Prefs().SetString(GetLocalDataKey(key), std::move(*stored));
}

void LocalData::ReadText(std::string_view key, bool isEncry,
                         const std::function<void(std::string_view)>& parse) {
    const std::string fullKey = GetLocalDataKey(key);
    const std::string stored = Device::Prefs().GetString(fullKey);
    if (stored.empty()) {
        // Only an edited file puts anything but a text here. Kept, or the next save would overwrite it.
        if (const auto other = Device::Prefs().GetOtherAsJson(fullKey))
            Log::Error("'{}' holds no text and is kept as '{}'", fullKey, KeepAside(fullKey, *other));
        return;
    }
    try {
        const auto json = isEncry ? DESEncoder::TryDecrypt(stored) : stored;
        // Throwing here sends a failed decipherment down the same path as a parser's exception.
        if (!json) throw std::invalid_argument(DESEncoder::DECRYPT_FAILED);
        parse(*json);
    } catch (const std::exception& failure) {
        // `KeepAside` makes the copy as well as naming it, so removing this log call would also
        // lose the kept text.
        Log::Error("'{}' is unreadable and is kept as '{}': {}", fullKey, KeepAside(fullKey, stored),
                   failure.what());
    }
}

}  // namespace varnock::Mavo::Helper
