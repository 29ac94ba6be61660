#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace varnock::platform {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code WriteAll(FileCalls& calls, int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls.Write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return LastError();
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

int FileCalls::Create(const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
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

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, Durability durability,
                            FileCalls& calls) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    const fs::path temporary = fs::path(path) += ".tmp";
    error = WriteNewFile(calls, temporary, bytes, durability);
    if (!error && calls.Rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    return durability == Durability::Synced ? SyncFolder(calls, folder) : std::error_code{};
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code& error) {
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    errno = 0;
    if (std::ifstream file(path, std::ios::binary);
        !file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        error = LastError();
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    return ReadFile(path, ignored);
}

}  // namespace varnock::platform
