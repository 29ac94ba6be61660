#pragma once

// Whether AddressSanitizer, and so its leak check, is built in. g++ says so with a macro of its own; clang
// answers only through `__has_feature`. Everything that depends on it asks here.
#if defined(__SANITIZE_ADDRESS__)
#define VARNOCK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNOCK_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef VARNOCK_ADDRESS_SANITIZER
#define VARNOCK_ADDRESS_SANITIZER 0
#endif

/// What the sanitizer build's leak check leaves out: blocks that the window's system libraries never free.
namespace varnock::LeakReport {

/// Keeps every library loaded now in memory until the process ends. The window's drivers are unloaded
/// when it closes, and the blocks that they still held would then be reported as lost, with no name to
/// tell them from the game's. Does nothing outside the sanitizer build.
void KeepLibrariesLoaded();

}  // namespace varnock::LeakReport
