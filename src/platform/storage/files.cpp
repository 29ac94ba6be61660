/*
 * Reads and replaces whole files, handing back each failure as an error code taken from errno. A
 * replacement makes the missing folders, writes a temporary file beside the target, renames it
 * over the target and, for Synced, syncs the folder. The FileCalls passed in carries the steps of
 * writing and the open for reading, while making folders, unlinking and the reads themselves go
 * straight to the system. Two writers of one path would share its temporary name, so they must
 * take turns.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace varnock::platform {

namespace fs = std::filesystem;

namespace {

constexpr mode_t PRIVATE_FOLDER = 0700;
constexpr std::size_t READ_CHUNK = 64 * 1024;

// A code of 0 would read as success, so a failure that left errno at 0 becomes EIO. This must run
// right after the failing call, before another one can change errno.
std::error_code LastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code WriteAll(FileCalls& calls, int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls.Write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A count of 0 ends the loop as an error too, since repeating a write that takes nothing
        // might never finish.
        if (written <= 0) return LastError();
        // A write may take only a part: when 4 of 10 bytes are written, the other 6 go into the
        // next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code WriteNewFile(FileCalls& calls, const fs::path& path, std::string_view bytes,
                             Durability durability) {
    const int file = calls.Create(path.c_str());
    if (file < 0) return LastError();
    std::error_code error = WriteAll(calls, file, bytes);
    if (!error && durability == Durability::Synced && calls.Sync(file) != 0) error = LastError();
    // Some file systems report a full disk only now.
    if (calls.Close(file) != 0 && !error) error = LastError();
    return error;
}

/// A rename is on the disk only once its folder is.
std::error_code SyncFolder(FileCalls& calls, const fs::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return LastError();
    // EINVAL: this file system has no such thing as syncing a folder.
    const std::error_code error = calls.Sync(file) != 0 && errno != EINVAL ? LastError() : std::error_code{};
    ::close(file);
    return error;
}

}  // namespace

int FileCalls::Open(const char* path) {
    return ::open(path, O_RDONLY | O_CLOEXEC);
}

int FileCalls::Create(const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

ssize_t FileCalls::Write(int file, const char* bytes, std::size_t count) {
    return ::write(file, bytes, count);
}

int FileCalls::Sync(int file) {
    return ::fsync(file);
}

int FileCalls::Close(int file) {
    return ::close(file);
}

int FileCalls::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

FileCalls& FileCalls::System() {
    static FileCalls calls;
    return calls;
}

std::error_code MakeFolders(const fs::path& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    if (fs::is_directory(folder, error)) return {};
    const fs::path above = folder.parent_path();
    // The parent of "/" is "/" itself, which ends the climb. A relative "a/b" ends it at the empty
    // path above "a".
    if (above != folder) {
        if (const auto aboveError = MakeFolders(above)) return aboveError;
    }
    // The umask may take bits away, never add them.
    if (::mkdir(folder.c_str(), PRIVATE_FOLDER) == 0) return {};
    // Taken before the check below, whose own system call may change errno.
    const std::error_code made = LastError();
    // Another may have made it meanwhile.
    return made == std::errc::file_exists && fs::is_directory(folder, error) ? std::error_code{} : made;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, Durability durability,
                            FileCalls& calls) {
    // A bare file name has no parent, and "." then gives SyncFolder a folder to open.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (const auto error = MakeFolders(folder)) return error;

    // Left by a write that died halfway, or planted: a link there would have the save written wherever it
    // points.
    const fs::path temporary = fs::path(path) += ".tmp";
    ::unlink(temporary.c_str());
    // For Synced the bytes are on the disk before the rename, so that after a power cut the name
    // cannot lead to a file whose contents never arrived.
    std::error_code error = WriteNewFile(calls, temporary, bytes, durability);
    if (!error && calls.Rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // An error from here comes after the rename: the path already holds the new bytes, but they
    // may not outlast a power cut.
    return durability == Durability::Synced ? SyncFolder(calls, folder) : std::error_code{};
}

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code& error, FileCalls& calls) {
    error.clear();
    const int file = calls.Open(path.c_str());
    if (file < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, READ_CHUNK> chunk{};
    while (true) {
        const ssize_t read = ::read(file, chunk.data(), chunk.size());
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) error = LastError();
        if (read <= 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(read));
    }
    ::close(file);
    // What was read before a failure is dropped. An empty file gives an empty string, not nothing.
    if (error) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    return ReadFile(path, ignored);
}

}  // namespace varnock::platform
