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

/// Replaces the file whole, making its folder if need be. Whatever fails, `path` holds the old bytes or the
/// new ones.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Durability durability = Durability::Synced,
                                          FileCalls& calls = FileCalls::System());

/// The whole file, or nothing with the cause in `error`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);

/// The whole file, or nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace varnock::platform
