#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace varnock {

/// An X display of its own, with no window manager, as the game meets on a real screen.
class VirtualScreen {
public:
    /// `screen` as Xvfb takes it: width, height and depth, such as "800x600x24".
    explicit VirtualScreen(const std::string& screen = "800x600x24");
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    const std::string& Name() const { return name_; }

    /// Closes the top-level window of that title, as its close button would. Answers whether there was one.
    bool CloseWindow(const std::string& title) const;

private:
    pid_t process_ = 0;
    std::string name_;
};

/// Starts the real game on the display, with its data below `home` and its standard error in `errors`.
pid_t StartGame(const VirtualScreen& screen, const std::filesystem::path& home,
                const std::filesystem::path& errors);

}  // namespace varnock
