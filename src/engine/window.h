#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/window_place.h"

namespace varnock {

/// SDL's video and events. Its start is not safe beside other threads' use of SDL, so it comes before any.
class VideoSystem {
public:
    /// Throws when there is no display.
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// Shows the text in a box of its own, which needs no window, and returns once the player has closed it.
/// Where no box can be shown it returns at once.
void ShowErrorBox(const std::string& title, const std::string& text);

/// The game's resizable window, and the real clock that paces its frames.
class Window {
public:
    static constexpr glm::ivec2 FIRST_SIZE{1280, 720};
    static constexpr glm::ivec2 MIN_SIZE{480, 270};
    /// Room for a window manager's title bar and borders, which can't be measured before the window is
    /// shown. Most take less than this.
    static constexpr glm::ivec2 FRAME_ALLOWANCE{16, 48};

    /// The first size where it fits the main display with its frame, or a smaller one of the same shape, and
    /// centred there.
    static PixelBox FirstPlace(const VideoSystem& video);

    /// Touches nothing of the game's, which may be starting meanwhile on another thread. Throws when the
    /// window can't be opened.
    Window(const VideoSystem& video, const std::string& title, const PixelBox& place);
    ~Window();

    void SetIcon(const Sprite& icon);
    /// Begins reading the pictures that the scene shows now, while a window opens.
    static void ReadPicturesAhead();

    /// Calls `frame` with the real time since the last call, 60 times a second, until the window is closed,
    /// the process is told to end or the game quits. While minimised, the engine is paused.
    void Run(Engine& engine, const std::function<void(float seconds)>& frame);
    void Draw();
    /// Waits until the last picture is really drawn. Showing it on a display does that; without one, pictures
    /// drawn in software would queue up unseen.
    void Finish();

private:
    struct Parts;

    void PollEvents(Engine& engine);
    void ClearNewPictureMemory();

    std::unique_ptr<Parts> parts_;
    bool minimised_ = false;
    /// Whether the memory that pictures are drawn into is new: at the first picture, and after a resize.
    bool newPictureMemory_ = true;
};

}  // namespace varnock
