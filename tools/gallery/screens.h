#pragma once

#include <cstdint>
#include <filesystem>

namespace varnock {

/// Writes screen_NAME.png for every screen that a player can reach, each reached by tapping the way there.
/// Returns how many were made.
int WriteScreens(const std::filesystem::path& folder, std::uint64_t seed);
int ScreenCount();

}  // namespace varnock
