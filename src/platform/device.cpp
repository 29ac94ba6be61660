#include "platform/device.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/names.h"
#include "platform/phone/online_games.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/saver.h"

namespace varnock::platform {
namespace {

// Seconds. Saving four times a second leaves a slow disk most of the second that a change may take to reach
// it.
constexpr float SAVE_INTERVAL = 0.25f;
constexpr float RETRY_INTERVAL = 1;

/// Locks nothing for an empty folder. Throws FolderInUse when another holds the lock; a lock that cannot be
/// taken for another reason is only logged.
FolderLock LockFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    const std::filesystem::path path = folder / Device::LOCK_FILE;
    FolderLock lock(path);
    if (lock.InUse()) throw FolderInUse(folder);
    if (!lock.Held()) {
        Log::Warning("{}: cannot be locked: {}; another game could use the folder meanwhile", path.string(),
                     std::strerror(lock.Error()));
    }
    return lock;
}

struct State {
    /// Locks the folder before anything reads or changes it, unless it cannot be written anyway.
    State(const std::filesystem::path& folder, FileCalls& calls, bool writable)
        : lock(LockFolder(writable ? folder : std::filesystem::path())),
          settings(folder),
          saver(folder, calls) {}

    // Goes last, once the saver has finished writing.
    FolderLock lock;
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
    if (!state) state = std::make_unique<State>("", FileCalls::System(), false);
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

/// Whether space was asked for. A full disk asks once, until a write succeeds.
bool MakeRoom() {
    if (!Current().saver.TakeOutOfRoom()) return false;
    Device::diskFull();
    return true;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& dataFolder)
    : std::runtime_error(fmt::format("Varnock is already running with the data folder {}; close it first.",
                                     dataFolder.string())) {}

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
    std::error_code error = MakeFolders(dataFolder);
    if (!error && access(dataFolder.c_str(), W_OK) != 0) error = {errno, std::generic_category()};
    if (error) Log::Error("{}: {}; progress will not be saved", dataFolder.string(), error.message());
    state = std::make_unique<State>(dataFolder, calls, !error);
    if (error) state->saver.AlreadyReported(error);
}

void Device::Update(float realDt) {
    State& current = Current();
    if (IsDue(current.sinceSave, realDt, SAVE_INTERVAL)) SaveChanges();
    const bool roomMade = MakeRoom();
    if (IsDue(current.sinceRetry, realDt, RETRY_INTERVAL) || roomMade) current.saver.RetryFailed();
}

void Device::Flush() {
    SaveChanges();
    Files().RetryFailed();
    Files().Wait();
    if (!MakeRoom()) return;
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
