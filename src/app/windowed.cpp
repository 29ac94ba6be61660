#include "app/windowed.h"

#include <future>
#include <random>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/core/display.h"
#include "engine/core/random.h"
#include "engine/window.h"

namespace varnock {

void PlayInWindow(const std::filesystem::path& dataFolder, const std::function<void(Window&)>& afterPicture) {
    Random::Seed(std::random_device()());
    const VideoSystem video;
    // Finding the speakers and opening the window each take a few frames' time, so they go side by side
    // with the game's first frame, which needs neither. Making the game starts the threads that it needs
    // first: once the window is opening, starting a thread waits for the libraries that it loads.
    AudioDevice::OpenSpeakersSoon();
    const PixelBox place = Window::FirstPlace(video);
    Display::SetSize(place.size);
    Game game(dataFolder);
    std::future<void> firstFrame =
        std::async(std::launch::async, [&game] { game.RunFrame(0, Window::ReadPicturesAhead); });
    Window window(video, "Varnock", place);
    // From its first picture on, the game runs on this thread, which has the window.
    firstFrame.get();
    window.SetIcon(Sprite::Load("ui/window_icon"));

    const auto draw = [&] {
        window.Draw();
        if (afterPicture) afterPicture(window);
    };
    window.Run(game.TheEngine(), [&](float seconds) { game.RunFrame(seconds, draw); });
}

}  // namespace varnock
