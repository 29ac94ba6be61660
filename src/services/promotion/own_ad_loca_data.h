#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The promoted apps' animated images in the data folder, each named after its address.
namespace varnock::Mavo::OwnAdLocaData {

/// Nothing when the file is missing or empty.
std::optional<std::string> GetGifLocByteFromBestGif(const std::string& url);
/// The same, but the first answer for an address stands for the rest of the run.
std::optional<std::string> GetGifLocByte(const std::string& url);
void SaveGifLocByte(const std::string& url, std::string_view bytArr);
void DeleteGifFile(const std::string& url);

}  // namespace varnock::Mavo::OwnAdLocaData
