#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "platform/storage/files.h"

namespace varnock::platform {

/// Writes the files of one folder on a thread of its own, so that no frame waits for the disk. A file that
/// cannot be written is kept for another try; each new way of failing is logged once.
class Saver {
public:
    enum class Worth {
        Precious,    ///< Synced, and followed by a spare copy (".bak").
        Disposable,  ///< Neither.
    };
    enum class Found { Good, Missing, Unreadable };

    /// With an empty folder nothing is read or written.
    explicit Saver(std::filesystem::path folder, FileCalls& calls = FileCalls::System());
    /// Writes what is still queued.
    ~Saver();

    const std::filesystem::path& Folder() const { return folder_; }

    /// Hands a precious file to `accept`, which answers whether it could use the bytes. A file that `accept`
    /// cannot use is moved aside (".unreadable"), and its spare copy is tried and takes its place; so does
    /// the spare of a file that is missing. When either copy cannot be read (no permission, say), both are
    /// left as they are and never saved to, and the other copy is still offered to `accept`.
    Found Load(const std::string& name, const std::function<bool(std::string_view)>& accept);
    /// A disposable file's bytes, or nothing. One that is there but cannot be read is never saved to.
    std::optional<std::string> Read(const std::string& name);

    /// Queues the file; newer bytes replace those still waiting.
    void Save(const std::string& name, std::string bytes, Worth worth = Worth::Precious);
    /// Writes that fail in this way are not logged, until one succeeds: the caller has said so already.
    void AlreadyReported(std::error_code error);
    /// Queues the files whose last write failed.
    void RetryFailed();
    /// Returns when every queued file has been tried.
    void Wait();
    /// Whether the last bytes given for the file have reached it.
    bool IsSaved(const std::string& name) const;
    /// Whether a precious file failed for lack of space, the first time since a write last succeeded.
    /// Answers so once.
    bool TakeOutOfRoom();

private:
    struct Job {
        std::string bytes;
        Worth worth;
        bool spareOnly = false;  ///< The main file has the bytes already.
    };

    void Work();
    std::map<std::string, Job>::iterator Next(const std::string& previous);
    std::error_code Write(const std::string& name, Job& job);
    Found TakeSpareOfMissing(const std::string& name, const std::function<bool(std::string_view)>& accept);
    Found KeepUnreadable(const std::string& name, const std::filesystem::path& unreadable,
                         std::error_code error, const std::function<bool(std::string_view)>& accept);
    bool MoveAside(const std::string& name);

    const std::filesystem::path folder_;
    FileCalls& calls_;
    std::set<std::string> untouchable_;  ///< Never to be written. Main thread only.

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Job> queued_;
    std::map<std::string, Job> failed_;
    std::error_code reported_;  ///< The failure that was logged last, until a write succeeds.
    std::optional<std::string> writing_;
    bool outOfRoom_ = false;
    bool roomWanted_ = false;  ///< Since a write last succeeded.
    bool closing_ = false;
    std::thread worker_;
};

}  // namespace varnock::platform
