#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The promoted apps' animated images in the data folder, each named after its address.
namespace varnock::Mavo::OwnAdLocaData {

/// A card's picture is far smaller. A longer download is refused and a longer stored file removed unread, so
/// a full list's pictures keep to 32 MiB of the data folder.
inline constexpr std::size_t MAX_GIF_BYTES = 2 << 20;

/// Nothing when the file is missing, empty or too long.
std::optional<std::string> GetGifLocByteFromBestGif(const std::string& url);
/// The same, but the first answer for an address stands for the rest of the run.
std::optional<std::string> GetGifLocByte(const std::string& url);
void SaveGifLocByte(const std::string& url, std::string_view bytArr);
void DeleteGifFile(const std::string& url);

}  // namespace varnock::Mavo::OwnAdLocaData
