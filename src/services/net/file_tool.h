#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varnock::Mavo::FileTool {

/// The last segment of an address or path, changed only where it could not serve as the name of a file
/// inside a folder.
std::string FileNameOf(std::string_view address);
/// The name of an image stored in the data folder: the end of the last segment, then a short hash of the
/// whole address, so that addresses which end alike keep files of their own. It always ends in
/// IMAGE_EXTENSION, which none of the game's own files do, and FileNameOf leaves it as it is, so a download
/// writes the file that a lookup reads.
std::string ImageFileNameOf(std::string_view address);

inline constexpr std::string_view IMAGE_EXTENSION = ".gif";
/// In the data folder: the sounds fetched from the maker's server.
inline constexpr std::string_view SOUNDS_FOLDER = "sounds";

/// Removes from the data folder what can be fetched again, the promoted apps' pictures and fetched sounds,
/// so that a full disk has room for the player's progress.
void GiveUpFetchedFiles();

/// Makes the folder that the file belongs in.
void CreateDirectory(const std::filesystem::path& filePath);
/// Replaces the file whole. A failure is logged and answered with false.
bool CreatFile(const std::filesystem::path& filePath, std::string_view bytes);

}  // namespace varnock::Mavo::FileTool
