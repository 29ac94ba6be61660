#pragma once

#include <filesystem>
#include <stdexcept>

namespace varnock {

/// A fault in authored content. Its text gives the file, the line and the cause.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Content {

/// The `content` folder beside the program, whatever the working directory.
const std::filesystem::path& Root();

/// Lets another folder add to and replace files of the content folder; tests keep their fixtures there.
void AddOverlay(std::filesystem::path folder);

/// Where a content file lies, such as "config/settings.yaml". It need not exist.
std::filesystem::path Path(const std::filesystem::path& relative);

}  // namespace Content
}  // namespace varnock
