/*
 * Reads, stores and deletes image files whose paths are worked out from their addresses. Both
 * getters read through the same length check and turn empty bytes into no result; they differ in
 * that `GetGifLocByte` remembers what it read, an empty result included, and goes to the file once
 * per address.
 */
#include "services/promotion/own_ad_loca_data.h"

#include "platform/device.h"
#include "platform/storage/files.h"
#include "services/net/file_tool.h"

namespace varnock::Mavo::OwnAdLocaData {
namespace {

/// Empty while there is no data folder.
std::filesystem::path PathOf(const std::string& url) {
    if (!platform::Device::IsOpen()) return {};
    return platform::Device::DataFolder() / FileTool::ImageFileNameOf(url);
}

/// Empty for a missing file, and for one too long to be a card's picture, which is removed.
std::string Read(const std::filesystem::path& file) {
    std::error_code error;
    // For a missing file `file_size` sets `error` and returns the largest possible number, which
    // is over the limit too. Testing `error` after the call keeps that case from being reported
    // and removed as too long.
    if (std::filesystem::file_size(file, error) > MAX_GIF_BYTES && !error) {
        Log::Error("{} is too long for a promoted app's picture and is removed", file.string());
        std::filesystem::remove(file, error);
        return "";
    }
    return platform::ReadFile(file).value_or("");
}

std::optional<std::string> Found(const std::string& url, std::string bytes) {
    if (!bytes.empty()) return bytes;
    Log::Info("{} gif loc is none !!", url);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GetGifLocByteFromBestGif(const std::string& url) {
    return Found(url, Read(PathOf(url)));
}

std::optional<std::string> GetGifLocByte(const std::string& url) {
    static std::map<std::string, std::string> lastBytArr;
    if (!lastBytArr.contains(url)) lastBytArr[url] = Read(PathOf(url));
    return Found(url, lastBytArr[url]);
}

void SaveGifLocByte(const std::string& url, std::string_view bytArr) {
    if (FileTool::CreatFile(PathOf(url), bytArr))
        Log::Info("{} save success !!! ", PathOf(url).stem().string());
}

void DeleteGifFile(const std::string& url) {
    std::error_code ignored;
    std::filesystem::remove(PathOf(url), ignored);
}

}  // namespace varnock::Mavo::OwnAdLocaData
