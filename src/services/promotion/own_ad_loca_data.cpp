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

std::optional<std::string> Found(const std::string& url, std::string bytes) {
    if (!bytes.empty()) return bytes;
    Log::Info("{} gif loc is none !!", url);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GetGifLocByteFromBestGif(const std::string& url) {
    return Found(url, platform::ReadFile(PathOf(url)).value_or(""));
}

std::optional<std::string> GetGifLocByte(const std::string& url) {
    static std::map<std::string, std::string> lastBytArr;
    if (!lastBytArr.contains(url)) lastBytArr[url] = platform::ReadFile(PathOf(url)).value_or("");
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
