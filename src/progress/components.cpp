/*
 * Adds the hats and the red point controller to the component registry.
 */
#include "progress/components.h"

#include "engine/templates/registry.h"
#include "progress/hats/hats.h"
#include "progress/red_point_ctrl.h"

namespace varnock {

void RegisterProgressComponents() {
    Registry::Add<Hats, RedPointCtrl>();
}

}  // namespace varnock
