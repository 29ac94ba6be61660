/*
 * Registers the colour and blend settings; ParticleSystem calls this before adding its own.
 */
#include "engine/draw/graphic.h"

#include "engine/templates/settings.h"

namespace varnock {

void Graphic::Declare(Settings& settings) {
    settings.Add("color", color);
    settings.Add("blend", blend);
}

}  // namespace varnock
