#include "app/windowed.h"

#include <random>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/core/display.h"
#include "engine/core/random.h"
#include "engine/window.h"

namespace varnock {

void PlayInWindow(const std::filesystem::path& dataFolder, const std::function<void(Window&)>& afterPicture) {
    Random::Seed(std::random_device()());
    // Finding the speakers and opening the window each take a few frames' time; the first frame needs
    // neither, so it is made and its pictures are read meanwhile.
    AudioDevice::OpenSpeakersSoon();
    Display::SetSize(Window::FIRST_SIZE);
    Game game(dataFolder);
    game.RunFrame(0, Window::ReadPicturesAhead);
    Window window("Varnock", Window::FIRST_SIZE);
    window.SetIcon(Sprite::Load("ui/window_icon"));

    const auto draw = [&] {
        window.Draw();
        if (afterPicture) afterPicture(window);
    };
    window.Run(game.TheEngine(), [&](float seconds) { game.RunFrame(seconds, draw); });
}

}  // namespace varnock
