#include "platform/device.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/core/names.h"
#include "platform/phone/online_games.h"
#include "platform/storage/saver.h"

namespace varnock::platform {
namespace {

// Seconds. Saving four times a second leaves a slow disk most of the second that a change may take to reach
// it.
constexpr float SAVE_INTERVAL = 0.25f;
constexpr float RETRY_INTERVAL = 1;

struct State {
    State(const std::filesystem::path& folder, FileCalls& calls) : settings(folder), saver(folder, calls) {}

    Settings settings;
    Saver saver;
    Preferences preferences{saver};
    OnlineGames games{saver, settings};
    std::map<JournalKind, Journal> journals;
    float sinceSave = 0;
    float sinceRetry = 0;
};

std::unique_ptr<State> state;

State& Current() {
    if (!state) state = std::make_unique<State>("", FileCalls::System());
    return *state;
}

void SaveChanges() {
    Device::saving();
    State& current = Current();
    current.preferences.Save();
    current.games.Save();
    for (auto& [kind, journal] : current.journals) journal.Save();
}

/// Advances a repeating timer and answers whether it has run out.
bool IsDue(float& elapsed, float dt, float interval) {
    elapsed += dt;
    if (elapsed < interval) return false;
    elapsed = 0;
    return true;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

std::filesystem::path Device::DefaultDataFolder() {
    // By the XDG rules a relative path counts as unset.
    const char* base = std::getenv("XDG_DATA_HOME");
    return (base && *base == '/' ? base : HomeFolder() / ".local/share") / "Varnock";
}

void Device::Open(const std::filesystem::path& dataFolder) {
    Open(dataFolder, FileCalls::System());
}

void Device::Open(const std::filesystem::path& dataFolder, FileCalls& calls) {
    Close();
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (!error && access(dataFolder.c_str(), W_OK) != 0) error = {errno, std::generic_category()};
    if (error) Log::Error("{}: {}; progress will not be saved", dataFolder.string(), error.message());
    state = std::make_unique<State>(dataFolder, calls);
    if (error) state->saver.AlreadyReported(error);
}

void Device::Update(float realDt) {
    State& current = Current();
    if (IsDue(current.sinceSave, realDt, SAVE_INTERVAL)) SaveChanges();
    if (IsDue(current.sinceRetry, realDt, RETRY_INTERVAL)) current.saver.RetryFailed();
}

void Device::Flush() {
    SaveChanges();
    Files().RetryFailed();
    Files().Wait();
}

void Device::Close() {
    if (IsOpen()) Flush();
    state.reset();
}

bool Device::IsOpen() {
    return state && !state->saver.Folder().empty();
}

const std::filesystem::path& Device::DataFolder() {
    return Files().Folder();
}

Preferences& Device::Prefs() {
    return Current().preferences;
}

Settings& Device::Config() {
    return Current().settings;
}

OnlineGames& Device::Games() {
    return Current().games;
}

Journal& Device::JournalOf(JournalKind kind) {
    return Current()
        .journals.try_emplace(kind, Files(), fmt::format("logs/{}.log", EnumName(kind)))
        .first->second;
}

Saver& Device::Files() {
    return Current().saver;
}

}  // namespace varnock::platform
