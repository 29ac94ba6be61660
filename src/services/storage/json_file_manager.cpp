/*
 * Maps JSON names to files in the data folder and moves their text through `FileManager`, with
 * `DESEncoder` in between when asked. The `isEncry` flag is not recorded in the file, so loading
 * must use the same value as saving.
 */
#include "services/storage/json_file_manager.h"

#include "platform/device.h"
#include "services/storage/des_encoder.h"
#include "services/storage/file_manager.h"

namespace varnock::Mavo::JsonFileManager {
namespace {

using platform::Device;

std::string FileName(std::string_view jsonName) {
    return fmt::format("{}.json", jsonName);
}

}  // namespace

std::filesystem::path GetJsonPath(std::string_view jsonName) {
    return Device::DataFolder().string() + "/" + FileName(jsonName);
}

bool SaveJson(std::string_view fileName, std::string_view content, bool isEncry) {
    const auto text = isEncry ? Helper::DESEncoder::TryEncrypt(content) : std::string(content);
    // When enciphering gives nothing, the write is skipped and the old file stays untouched.
    return text && FileManager::CreateFile(Device::DataFolder(), FileName(fileName), *text);
}

std::optional<std::string> LoadJson(std::string_view jsonName, bool isEncry) {
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // missing.
    if (std::error_code ignored; !std::filesystem::exists(GetJsonPath(jsonName), ignored)) {
        Log::Error("{} - 读取的文件不存在！", GetJsonPath(jsonName).string());
        return std::nullopt;
    }
    auto text = FileManager::LoadFile(Device::DataFolder(), FileName(jsonName));
    // Text that cannot be deciphered comes back as `DECRYPT_FAILED`, not as nothing. It is not
    // valid JSON, so `FromJson` rejects it.
    if (text && isEncry) text = Helper::DESEncoder::Decrypt(*text);
    return text;
}

}  // namespace varnock::Mavo::JsonFileManager
