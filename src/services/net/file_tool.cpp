#include "services/net/file_tool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/codecs/cipher.h"
#include "platform/device.h"
#include "platform/storage/files.h"

namespace varnock::Mavo::FileTool {
namespace {

/// Leaves room below the file system's limit for an extension and a temporary suffix.
constexpr std::size_t MAX_NAME_BYTES = 200;
/// Of an image's name: with 64 bits, two addresses of one list are as good as certain to differ.
constexpr std::size_t HASH_DIGITS = 16;

std::string_view LastSegmentOf(std::string_view address) {
    return address.substr(address.rfind('/') + 1);
}

/// Keeps the end, which tells names apart more often than the start does.
void CutToLength(std::string_view& name, std::size_t length) {
    if (name.size() > length) name.remove_prefix(name.size() - length);
}

std::string Sanitised(std::string_view name) {
    std::string sanitised(name);
    std::ranges::replace_if(
        sanitised, [](unsigned char letter) { return letter < ' ' || letter == '\\'; }, '_');
    return sanitised;
}

}  // namespace

std::string FileNameOf(std::string_view address) {
    std::string_view segment = LastSegmentOf(address);
    CutToLength(segment, MAX_NAME_BYTES);
    const std::string name = Sanitised(segment);
    return name.empty() || name == "." || name == ".." ? "_" + name : name;
}

std::string ImageFileNameOf(std::string_view address) {
    std::string_view segment = LastSegmentOf(address);
    if (segment.ends_with(IMAGE_EXTENSION)) segment.remove_suffix(IMAGE_EXTENSION.size());
    const std::string ending =
        "-" + platform::HexSha256(address).substr(0, HASH_DIGITS) + std::string(IMAGE_EXTENSION);
    CutToLength(segment, MAX_NAME_BYTES - ending.size());
    return Sanitised(segment) + ending;
}

void CreateDirectory(const std::filesystem::path& filePath) {
    // A failure shows when the file is written.
    if (filePath.has_parent_path()) static_cast<void>(platform::MakeFolders(filePath.parent_path()));
}

void GiveUpFetchedFiles() {
    const std::filesystem::path& folder = platform::Device::DataFolder();
    if (folder.empty()) return;
    std::error_code ignored;
    bool removed = std::filesystem::remove_all(folder / SOUNDS_FOLDER, ignored) > 0 && !ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        if (file.path().filename().string().ends_with(IMAGE_EXTENSION) && file.is_regular_file(ignored))
            removed |= std::filesystem::remove(file.path(), ignored);
    }
    if (removed)
        Log::Warning("The disk is full: fetched pictures and sounds are removed to make room for progress");
}

bool CreatFile(const std::filesystem::path& filePath, std::string_view bytes) {
    const std::error_code error = platform::ReplaceFile(filePath, bytes, platform::Durability::Cached);
    if (error) Log::Error("{} cannot be written: {}", filePath.string(), error.message());
    return !error;
}

}  // namespace varnock::Mavo::FileTool
