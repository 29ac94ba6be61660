#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/core/signal.h"
#include "platform/settings.h"
#include "platform/storage/journal.h"
#include "platform/storage/preferences.h"

namespace varnock::platform {

class FileCalls;
class OnlineGames;
class Saver;

/// Another process, most likely another game, has the data folder open.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& dataFolder);
};

/// Each is a file in the data folder's "logs".
enum class JournalKind { analytics, notifications, haptics, links };

/// The device that the game runs on: its data folder and all that is kept there. Main thread only.
///
/// While it is not open everything still works, in memory alone. Opening and closing start afresh, so the
/// references that it hands out must not be kept.
class Device {
public:
    /// The file in the data folder that an open device holds locked, so that no other process uses the
    /// folder meanwhile. The system drops the lock when the process ends in any way.
    static constexpr char LOCK_FILE[] = "varnock.lock";

    /// $XDG_DATA_HOME/Varnock.
    static std::filesystem::path DefaultDataFolder();

    /// A folder that cannot be made or written is only logged. Throws FolderInUse, having changed nothing
    /// in the folder, when another process has it open, and ContentError when the settings are missing.
    static void Open(const std::filesystem::path& dataFolder = DefaultDataFolder());
    /// The same, with the calls through which it saves. They must outlive the device.
    static void Open(const std::filesystem::path& dataFolder, FileCalls& calls);
    /// Once a frame. Sends changes on their way to the disk without waiting for it.
    static void Update(float realDt);
    /// Returns when every change has been written, or has failed to be.
    static void Flush();
    /// Flushes first.
    static void Close();

    static bool IsOpen();
    /// Empty while the device is not open.
    static const std::filesystem::path& DataFolder();
    static Preferences& Prefs();
    static Settings& Config();
    static PlatformKind Platform() { return Config().Platform(); }
    static OnlineGames& Games();
    static Journal& JournalOf(JournalKind kind);
    static Saver& Files();

    /// Raised a few times a second and before each flush: the moment to hand changed data to `Files()`.
    static inline Signal<> saving;
    /// Raised when progress cannot be saved for lack of space: the moment to remove files that can be
    /// fetched or made again. The save is tried again at once.
    static inline Signal<> diskFull;
};

}  // namespace varnock::platform
