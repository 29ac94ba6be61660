#pragma once

#include <optional>
#include <string>
#include <string_view>

// The ways out of the game. What goes through them is noted in the data folder's logs/links.log.
namespace varnock::platform {

/// Hands a web, mail or store link to the desktop and answers whether it was taken. Any other kind of address
/// is refused. Nothing opens in a run without a window, or for a placeholder on a host under ".example".
bool OpenUrl(const std::string& url);

/// Answers false when there is no clipboard.
bool CopyToClipboard(const std::string& text);

/// Whether the setting `installed_apps` lists the package. Only the Android kind of platform can tell.
std::optional<bool> IsAppInstalled(std::string_view package);

}  // namespace varnock::platform
