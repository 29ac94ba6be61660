#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace varnock::platform {

/// Which device's code paths run.
enum class PlatformKind { Android, IPhone, WindowsPlayer, LinuxPlayer };

/// The build's settings: content/config/settings.yaml, with single keys overridden by a settings.yaml in the
/// data folder. Asking for a key that the build does not have is a ContentError; a bad override is logged and
/// ignored.
class Settings {
public:
    explicit Settings(const std::filesystem::path& dataFolder);

    std::string GetString(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::vector<std::string> GetList(std::string_view key) const;

    /// Overrides a key for this run.
    void Set(std::string_view key, std::string value);

    PlatformKind Platform() const;
    /// The user's language as an ISO 639 code, such as "de".
    std::string SystemLanguage() const;

private:
    template <class Reader>
    auto Get(std::string_view key, Reader read) const;

    Node built_;
    Node overrides_;
};

}  // namespace varnock::platform
