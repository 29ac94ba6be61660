/*
 * Checks and notes what leaves the game before SDL gets it. OpenUrl journals the address first,
 * then gives up if the scheme, a placeholder host or the lack of a desktop rules it out, and only
 * then asks SDL to open it.
 */
#include "platform/phone/links.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/device.h"

namespace varnock::platform {
namespace {

constexpr std::array<std::string_view, 5> SCHEMES{"https://", "http://", "mailto:", "market://",
                                                  "itms-apps://"};

/// What follows the scheme, for an address that is safe to hand to another program.
std::optional<std::string_view> AfterScheme(std::string_view url) {
    // The parameter is unsigned because the bytes of non-ASCII UTF-8 letters would be negative in
    // a signed char and pass for control characters.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; })) return std::nullopt;
    for (const std::string_view scheme : SCHEMES) {
        if (url.starts_with(scheme)) return url.substr(scheme.size());
    }
    return std::nullopt;
}

bool IsPlaceholder(std::string_view address) {
    // Only the part before the path, query or fragment counts; without any of these, substr keeps
    // the whole address.
    return address.substr(0, address.find_first_of("/?#")).ends_with(".example");
}

bool HasDesktop() {
    // SDL answers null while no video driver is initialized, and the two named drivers show no
    // window.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

}  // namespace

bool OpenUrl(const std::string& url) {
    const auto address = AfterScheme(url);
    // An accepted scheme is noted as "open" even if a later check keeps the link from opening.
    Device::JournalOf(JournalKind::links).Add(fmt::format("{} {}", address ? "open" : "refuse", url));
    if (!address) Log::Warning("'{}' is not a web, mail or store link", url);
    if (!address || IsPlaceholder(*address) || !HasDesktop()) return false;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
    return false;
}

bool CopyToClipboard(const std::string& text) {
    Device::JournalOf(JournalKind::links).Add("copy " + text);
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<bool> IsAppInstalled(std::string_view package) {
    if (Device::Platform() != PlatformKind::Android) return std::nullopt;
    return std::ranges::count(Device::Config().GetList("installed_apps"), package) > 0;
}

}  // namespace varnock::platform
