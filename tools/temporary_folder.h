/*
 * Ties a uniquely named folder in the system's temporary directory to the life of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace varnock {

/// A new, empty folder that is removed with this object.
struct TemporaryFolder {
    std::filesystem::path path;

    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "varnock-XXXXXX";
        // mkdtemp writes the final name over the X's, so `path` can only be set afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports failure without a filesystem exception, which must
        // not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

}  // namespace varnock
