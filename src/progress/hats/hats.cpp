/*
 * Ties the hat templates and the locked hat's sprite to their settings.
 */
#include "progress/hats/hats.h"

#include "engine/templates/settings.h"

namespace varnock {

void Hats::Declare(Settings& settings) {
    settings.Require("hats", hats);
    settings.Add("dummy", dummy);
}

}  // namespace varnock
