/*
 * Binds the input switch to a template setting of the same name.
 */
#include "framework/buttons/zo_gui_object.h"

#include "engine/templates/settings.h"

namespace varnock {

void ZoGuiObject::Declare(Settings& settings) {
    settings.Add("inputEnabled", inputEnabled);
}

}  // namespace varnock
