#pragma once

// Kept to this header, so that the server can hold its data folder the same way without the device layer.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace varnock::platform {

/// Holds a lock file locked, so that no other process uses the folder that it is in meanwhile. The lock
/// belongs to the open file: the system drops it when the file is closed or the process ends in any way, and
/// it shuts out a second one even in the same process.
class FolderLock {
public:
    /// Holds nothing.
    FolderLock() = default;
    /// Makes the file if need be, and writes nothing else. Never blocks: see `Held` and `InUse`.
    explicit FolderLock(const std::filesystem::path& lockFile) {
        // Closed in the programs that this process runs, which would otherwise hold the lock while they live.
        file_ = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (file_ >= 0 && flock(file_, LOCK_EX | LOCK_NB) == 0) return;
        error_ = errno;
        if (file_ >= 0) close(std::exchange(file_, -1));
    }
    /// Closing drops the lock, unless a process forked meanwhile still shares the open file.
    ~FolderLock() {
        if (file_ >= 0) close(file_);
    }
    FolderLock(FolderLock&& other) noexcept
        : file_(std::exchange(other.file_, -1)), error_(std::exchange(other.error_, 0)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        std::swap(file_, other.file_);
        std::swap(error_, other.error_);
        return *this;
    }

    bool Held() const { return file_ >= 0; }
    /// Another open file holds the lock.
    bool InUse() const { return error_ == EWOULDBLOCK; }
    /// Why the lock was not taken, as an errno value; 0 when it was, or when nothing was tried.
    int Error() const { return error_; }

private:
    int file_ = -1;
    int error_ = 0;
};

}  // namespace varnock::platform
