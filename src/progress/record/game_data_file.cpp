/*
 * Moves the record between memory and its save file, and copies remote settings into the game's
 * constants. Load connects the saving signal once, reads the file unless memory is ahead of it,
 * then asks for the remote settings. Reading and saving both set saved_ equal to data, so a
 * difference between the two means that changes are still to be written.
 */
#include "framework/constants.h"
#include "platform/device.h"
#include "platform/nrbf/nrbf.h"
#include "platform/phone/remote_settings.h"
#include "platform/storage/saver.h"
#include "progress/record/game_data.h"
#include "services/ads/ads_manger.h"

namespace varnock {

using platform::Device;
namespace RemoteSettings = platform::RemoteSettings;

void GameData::Load() {
    if (!wasLoad) {
        // Comparing catches every change, so no operation has to remember to save.
        Device::saving.Connect(*this, [this] {
            if (data != saved_) Save();
        });
    }
    // On a full or read-only disk the file is older than the record, and reading it would undo progress.
    const bool fileIsBehind = wasLoad && (data != saved_ || !Device::Files().IsSaved(FILE_NAME));
    // Set only after fileIsBehind is worked out. Were it true before, the empty saved_ of a first
    // Load would pass for unsaved changes and the file would not be read.
    wasLoad = true;
    if (!fileIsBehind) ReadSaveFile();
    LoadRemoteSettings();
}

void GameData::ReadSaveFile() {
    // If nothing is read, saved_ stays empty, which differs from any data, so the next saving
    // signal writes a file.
    saved_.reset();
    const auto found = Device::Files().Load(FILE_NAME, [this](std::string_view bytes) {
        try {
            // Deserialize throws before either assignment, so bad bytes leave data as it was.
            saved_ = data = GameInfo::Deserialize(bytes);
            return true;
        } catch (const platform::nrbf::FormatError& error) {
            Log::Error("data doesn't exist, load first");
            Log::Warning("{}: {}", FILE_NAME, error.what());
            return false;
        }
    });
    if (found == platform::Saver::Found::Missing) Log::Info("gamedata file doesn't exist");
}

void GameData::Save() {
    // Before the first Load, data lacks the stored progress, and writing it would replace the file
    // with less.
    if (!wasLoad) return;
    Device::Files().Save(FILE_NAME, data.Serialize());
    saved_ = data;
}

void GameData::LoadRemoteSettings() {
    // One handler however often the play scene starts: more would only copy the same values again.
    RemoteSettings::updated.Disconnect(*this);
    RemoteSettings::updated.Connect(*this, [this] { RemoteSettingsUpdated(); });
    RemoteSettings::Fetch();
}

void GameData::RemoteSettingsUpdated() {
    const auto updateInt = [](std::string_view key, int& value) {
        value = RemoteSettings::GetInt(key, value);
    };
    const auto updateBool = [](std::string_view key, bool& value) {
        value = RemoteSettings::GetBool(key, value);
    };
    updateInt("difficulty", difficulty);
    updateInt("INTERSTITIALS_FREQUENCY", Constants::INTERSTITIALS_FREQUENCY);
    updateInt("ROUNDS_BETWEEN_RESURRECTIONS", Constants::ROUNDS_BETWEEN_RESURRECTIONS);
    updateInt("SCORE_TO_OFFER_RESURRECTION", Constants::SCORE_TO_OFFER_RESURRECTION);
    updateInt("ADS_REWARD_AMOUNT", Constants::ADS_REWARD_AMOUNT);
    updateBool("HAS_BOTTOM_BANNER", Constants::HAS_BOTTOM_BANNER);
    updateBool("IS_CONTINUE_FOR_STARS", Constants::IS_CONTINUE_FOR_STARS);
    updateInt("CONTINUE_FOR_STARS_COST", Constants::CONTINUE_FOR_STARS_COST);
    // Comes last, so that the ads manager is told when the constants already have their new
    // values.
    AdsManger::Instance().OnLoadRemoteSettings();
}

}  // namespace varnock
