#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/storage/files.h"

namespace varnock {

/// The folder and everything in it, by path: the time of its last change, and a file's bytes. Two equal
/// snapshots show that nothing in the folder was written between them.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> found{
        {"./", std::to_string(std::filesystem::last_write_time(folder).time_since_epoch().count())}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto changed = entry.last_write_time().time_since_epoch().count();
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_directory())
            found[name + "/"] = std::to_string(changed);
        else
            found[name] =
                fmt::format("{} {}", changed, platform::ReadFile(entry.path()).value_or("<unreadable>"));
    }
    return found;
}

}  // namespace varnock
