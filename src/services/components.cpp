/*
 * Makes the service components known to the registry: the online ones through their own function,
 * then the audio and vibration types in one call.
 */
#include "services/components.h"

#include "engine/templates/registry.h"
#include "services/audio/audio_controller.h"
#include "services/audio/audio_triggers.h"
#include "services/online_components.h"
#include "services/vibration_controller.h"

namespace varnock {

void RegisterServiceComponents() {
    Mavo::RegisterOnlineComponents();
    Registry::Add<Mavo::AudioController, Mavo::AudioFxCtrl, Mavo::AudioUICtrl, Mavo::VibrationController>();
}

}  // namespace varnock
