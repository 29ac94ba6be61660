// libFuzzer's way into everything that reads bytes from outside. scripts/fuzz builds and runs it.

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "platform/codecs/animated_image.h"
#include "platform/nrbf/nrbf.h"
#include "platform/storage/preferences.h"
#include "platform/storage/saver.h"
#include "progress/record/game_info.h"
#include "services/ads/ad_poly_cfg.h"
#include "services/leaderboard/ranking_data.h"
#include "services/profile/user_info.h"
#include "services/promotion/own_ad_net_cfg.h"
#include "services/storage/json_file_manager.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

using namespace Mavo;

constexpr int FRAMES_TO_SHOW = 8;

// A FormatError is the one accepted way to refuse the bytes. Any other exception leaves this
// function and ends the run as a crash.
void SaveFile(const std::string& bytes) {
    GameInfo record;
    try {
        record = GameInfo::Deserialize(bytes);
    } catch (const platform::nrbf::FormatError&) {
        return;
    }
    // Whatever was accepted must survive being saved.
    if (GameInfo::Deserialize(record.Serialize()).Serialize() != record.Serialize()) std::abort();
}

// The folder is declared first, so it outlives the saver and the preferences that work in it.
void PreferencesFile(const std::string& bytes) {
    const TemporaryFolder folder;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the saver is made.
    std::ofstream(folder.path / platform::Preferences::FILE_NAME, std::ios::binary) << bytes;
    platform::Saver saver(folder.path);
    const platform::Preferences preferences(saver);
    // One key is read as both types, so both conversions meet whatever the bytes hold under it.
    preferences.GetInt("WHOLE_GAME_STARS");
    preferences.GetFloat("WHOLE_GAME_STARS");
}

void Profile(const std::string& bytes) {
    JsonFileManager::FromJson<UserInfo>(bytes);
}

// Goes on past the parsing: a reply that parses is also filtered, and its flow and frequency lists
// go through the code that picks from them.
void AdConfigReply(const std::string& bytes) {
    const auto config = JsonFileManager::FromJson<DPPolymer>(bytes, true);
    if (!config) return;
    const DPPolymer held = AdPolyCfg::RemoveOtherAdPlatform(*config);
    if (!held.interConfig) return;
    AdUtilites::GetIdxByWeigthForList(held.interConfig->flow);
    Extensions_Array::GetFrequency(held.interConfig->frequency, 1);
}

void AppListReply(const std::string& bytes) {
    JsonFileManager::FromJson<OwnAdNetCfg::List>(bytes);
}

void LeaderboardReply(const std::string& bytes) {
    JsonFileManager::FromJson<Ranking>(bytes);
}

// Asks for eight frames however many the image has; an image that didn't load skips the loop.
void Gif(const std::string& bytes) {
    auto image = platform::AnimatedImage::Load(bytes);
    for (int frame = 0; image && frame < FRAMES_TO_SHOW; ++frame) image->NextFrame();
}

// The keys are the values that VARNOCK_FUZZ may take.
const std::map<std::string, void (*)(const std::string&)> READERS = {
    {"save", SaveFile},
    {"preferences", PreferencesFile},
    {"profile", Profile},
    {"ad_config", AdConfigReply},
    {"app_list", AppListReply},
    {"leaderboard", LeaderboardReply},
    {"gif", Gif},
};

}  // namespace
}  // namespace varnock

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Being static, this runs once, at the first input. A name that READERS lacks makes at()
    // throw; with the variable unset the save reader is used.
    static const auto reader = [] {
        varnock::Log::SetSink([](auto, auto) {});
        const char* name = std::getenv("VARNOCK_FUZZ");
        return varnock::READERS.at(name ? name : "save");
    }();
    reader({reinterpret_cast<const char*>(data), size});
    return 0;
}
