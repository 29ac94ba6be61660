#include <cstdlib>
#include <exception>

#include "app/windowed.h"
#include "engine/core/log.h"
#include "engine/window.h"
#include "platform/device.h"
#include "platform/storage/files.h"

int main() {
    varnock::platform::IgnoreFileSizeLimitSignal();
    try {
        varnock::PlayInWindow(varnock::platform::Device::DefaultDataFolder());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        varnock::Log::Error("{}", failure.what());
        // A game started from a menu has no terminal to read, and would only vanish.
        varnock::ShowErrorBox("Varnock", failure.what());
        return EXIT_FAILURE;
    }
}
