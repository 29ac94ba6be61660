#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varnock::Mavo::FileTool {

/// The last segment of an address or path, changed only where it could not serve as the name of a file
/// inside a folder.
std::string FileNameOf(std::string_view address);
/// The same for a file of the data folder. It always ends in IMAGE_EXTENSION, which none of the game's own
/// do.
std::string ImageFileNameOf(std::string_view address);

inline constexpr std::string_view IMAGE_EXTENSION = ".gif";

/// Makes the folder that the file belongs in.
void CreateDirectory(const std::filesystem::path& filePath);
/// Replaces the file whole. A failure is logged and answered with false.
bool CreatFile(const std::filesystem::path& filePath, std::string_view bytes);

}  // namespace varnock::Mavo::FileTool
