#include "services/net/file_tool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/storage/files.h"

namespace varnock::Mavo::FileTool {
namespace {

/// Leaves room below the file system's limit for an extension and a temporary suffix.
constexpr std::size_t MAX_NAME_BYTES = 200;

}  // namespace

std::string FileNameOf(std::string_view address) {
    std::string name(address.substr(address.rfind('/') + 1));
    if (name.size() > MAX_NAME_BYTES) name.erase(0, name.size() - MAX_NAME_BYTES);
    std::ranges::replace_if(
        name, [](unsigned char letter) { return letter < ' ' || letter == '\\'; }, '_');
    return name.empty() || name == "." || name == ".." ? "_" + name : name;
}

std::string ImageFileNameOf(std::string_view address) {
    std::string name = FileNameOf(address);
    return name.ends_with(IMAGE_EXTENSION) ? name : name.append(IMAGE_EXTENSION);
}

void CreateDirectory(const std::filesystem::path& filePath) {
    // A failure shows when the file is written.
    std::error_code ignored;
    if (filePath.has_parent_path()) std::filesystem::create_directories(filePath.parent_path(), ignored);
}

bool CreatFile(const std::filesystem::path& filePath, std::string_view bytes) {
    const std::error_code error = platform::ReplaceFile(filePath, bytes, platform::Durability::Cached);
    if (error) Log::Error("{} cannot be written: {}", filePath.string(), error.message());
    return !error;
}

}  // namespace varnock::Mavo::FileTool
