#pragma once

#include <filesystem>

namespace varnock {

/// Writes contact sheets of the archers in each of their poses, the bows with all their frames and their
/// arrows, the shirts with their pieces and the hats on the dummy's head. Returns how many pictures they
/// hold.
int WriteWardrobe(const std::filesystem::path& folder);
int WardrobeCount();

/// Writes theme_NAME.png, a round in each theme. Returns how many were made.
int WriteThemes(const std::filesystem::path& folder);
constexpr int THEME_COUNT = 9;

}  // namespace varnock
