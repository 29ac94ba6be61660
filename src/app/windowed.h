#pragma once

#include <filesystem>
#include <functional>

namespace varnock {

class Window;

/// Runs the game in its window until that is closed. Throws when there is no display or no content.
void PlayInWindow(const std::filesystem::path& dataFolder,
                  const std::function<void(Window&)>& afterPicture = {});

}  // namespace varnock
