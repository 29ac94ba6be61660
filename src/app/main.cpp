#include <cstdlib>

#include "app/windowed.h"
#include "engine/core/log.h"
#include "platform/device.h"

int main() {
    try {
        varnock::PlayInWindow(varnock::platform::Device::DefaultDataFolder());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        varnock::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
