/*
 * Reads, writes and deletes whole files by folder and name. Paths come from `Join`, apart from
 * those of shipped files, and both kinds of write go through `Write`, which turns an error code
 * into a log line and a false answer.
 */
#include "services/storage/file_manager.h"

#include "engine/core/content.h"
#include "platform/device.h"
#include "platform/storage/files.h"

namespace varnock::Mavo::FileManager {
namespace {

namespace fs = std::filesystem;

/// Empty when there is no folder, as while the device is not open. A leading "/" in the name does not escape.
fs::path Join(const fs::path& folder, std::string_view name, std::string_view extension = "") {
    // The parts are joined as text because the path operator `/` would drop the folder for a name
    // that starts with "/". Folder "/data", name "a" and extension ".bytes" give "/data/a.bytes".
    return folder.empty() ? "" : fmt::format("{}/{}{}", folder.string(), name, extension);
}

bool Write(const fs::path& file, std::string_view bytes) {
    // An empty path means there was no folder. This case answers false without a log line.
    if (file.empty()) return false;
    const std::error_code error = platform::ReplaceFile(file, bytes);
    if (error) Log::Error("{} cannot be written: {}", file.string(), error.message());
    return !error;
}

}  // namespace

bool CreateFile(const fs::path& path, std::string_view name, std::string_view info) {
    return Write(Join(path, name), fmt::format("{}\n", info));
}

std::optional<std::string> LoadFile(const fs::path& path, std::string_view name) {
    std::error_code error;
    auto text = platform::ReadFile(Join(path, name), error);
    if (error) Log::Error("{} cannot be read: {}", Join(path, name).string(), error.message());
    return text;
}

void DeleteFile(const fs::path& path, std::string_view name) {
    std::error_code error;
    // Removing a file that does not exist is not an error for `fs::remove`, so it passes silently.
    // An empty directory of that name would be removed too.
    fs::remove(Join(path, name), error);
    if (error) Log::Error("{} cannot be deleted: {}", Join(path, name).string(), error.message());
}

bool FileSaveByte(std::string_view name, std::span<const std::uint8_t> bytArr, std::string_view extension) {
    // The bytes are viewed as characters, not copied. The extension must bring its own dot, unlike
    // the one for `GetStreamFilePath`.
    return Write(Join(platform::Device::DataFolder(), name, extension),
                 {reinterpret_cast<const char*>(bytArr.data()), bytArr.size()});
}

std::optional<std::vector<std::uint8_t>> FileGetByte(std::string_view name, std::string_view extension) {
    const fs::path file = Join(platform::Device::DataFolder(), name, extension);
    std::error_code error;
    if (const auto bytes = platform::ReadFile(file, error))
        return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
    // A missing file is an ordinary answer, as for an item not saved yet, so it is kept out of the
    // error log.
    if (error != std::errc::no_such_file_or_directory)
        Log::Error("文件读取错误 error : {}: {}", file.string(), error.message());
    return std::nullopt;
}

fs::path GetStreamFilePath(std::string_view fileName, std::string_view extension) {
    return Content::Path(fmt::format("{}.{}", fileName, extension));
}

}  // namespace varnock::Mavo::FileManager
