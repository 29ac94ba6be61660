/*
 * Reads a level's shots from the `shots` list under `notes` in its content file, with
 * Shot::Declare binding each setting to its field.
 */
#include "tools/stored_shots.h"

#include "engine/templates/settings.h"

namespace varnock {

void Shot::Declare(Settings& settings) {
    settings.Add("drag", drag);
    settings.Add("aim", aim);
    settings.Add("timed", timed);
    settings.Require("wait", wait);
}

std::vector<Shot> StoredShots(const Template& level) {
    std::vector<Shot> shots;
    ReadSetting(shots, Node::LoadContent(level.File())["notes"]["shots"], nullptr);
    return shots;
}

}  // namespace varnock
