#pragma once

/// What the sanitizer build's leak check leaves out: blocks that the window's system libraries never free.
namespace varnock::LeakReport {

/// Keeps every library loaded now in memory until the process ends. The window's drivers are unloaded
/// when it closes, and the blocks that they still held would then be reported as lost, with no name to
/// tell them from the game's. Does nothing outside the sanitizer build.
void KeepLibrariesLoaded();

}  // namespace varnock::LeakReport
