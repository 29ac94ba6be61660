#include "app/windowed.h"

#include <random>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/window.h"

namespace varnock {

void PlayInWindow(const std::filesystem::path& dataFolder, const std::function<void(Window&)>& afterPicture) {
    Random::Seed(std::random_device()());
    Window window("Varnock", Window::FIRST_SIZE);
    Game game(dataFolder);
    window.SetIcon(Sprite::Load("ui/window_icon"));
    AudioDevice::OpenSpeakers();

    const auto draw = [&] {
        window.Draw();
        if (afterPicture) afterPicture(window);
    };
    window.Run(game.TheEngine(), [&](float seconds) { game.RunFrame(seconds, draw); });
}

}  // namespace varnock
