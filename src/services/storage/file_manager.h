#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Writes are atomic and finished on return; a failed one is logged and answers false. Names are
/// used as they are given, so one that comes from outside must be made safe first.
namespace varnock::Mavo::FileManager {

/// Writes the text and one line feed.
bool CreateFile(const std::filesystem::path& path, std::string_view name, std::string_view info);
/// A failure is logged.
std::optional<std::string> LoadFile(const std::filesystem::path& path, std::string_view name);
void DeleteFile(const std::filesystem::path& path, std::string_view name);

// Byte files in the data folder.
bool FileSaveByte(std::string_view name, std::span<const std::uint8_t> bytArr,
                  std::string_view extension = ".bytes");
/// Gives nothing when the file is missing or cannot be read; only the latter is logged.
std::optional<std::vector<std::uint8_t>> FileGetByte(std::string_view name,
                                                     std::string_view extension = ".bytes");

/// A read-only file shipped with the game. The extension is given without its dot.
std::filesystem::path GetStreamFilePath(std::string_view fileName, std::string_view extension);

}  // namespace varnock::Mavo::FileManager
