#pragma once

#include <sys/types.h>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace varnock::platform {

/// The system calls through which files are changed, with their POSIX contracts. Tests override them to fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    /// Opens a file that is there, to read it.
    virtual int Open(const char* path);
    /// Makes a new file: one that is there already, or a link of that name, is an error (EEXIST, ELOOP).
    virtual int Create(const char* path);
    virtual ssize_t Write(int file, const char* bytes, std::size_t count);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const char* from, const char* to);

    /// The real calls.
    static FileCalls& System();
};

enum class Durability {
    Synced,  ///< Survives a power cut.
    Cached,  ///< Survives the end of the process; much cheaper.
};

/// Makes the folder and those above it that are missing, each for the user alone (0700): they hold the
/// player's id and progress.
[[nodiscard]] std::error_code MakeFolders(const std::filesystem::path& folder);

/// Replaces the file whole, making its folder if need be. Whatever fails, `path` holds the old bytes or the
/// new ones. A file or link left at the temporary name is removed first, never written through.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Durability durability = Durability::Synced,
                                          FileCalls& calls = FileCalls::System());

/// A write past the limit on file size (`ulimit -f`) then fails with EFBIG, which the saver reports and
/// retries, instead of ending the process. Called once at start, before any thread does so.
void IgnoreFileSizeLimitSignal();

/// The whole file, or nothing with the cause in `error`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error,
                                    FileCalls& calls = FileCalls::System());

/// The whole file, or nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace varnock::platform
