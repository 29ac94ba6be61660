/*
 * Reads and checks the settings at the root of a level template. Level::Of looks at the template's
 * prototype, so a level's difficulty or kind can be known without building the level; the
 * reference it returns belongs to that prototype.
 */
#include "play/levels/level.h"

#include "engine/templates/settings.h"

namespace varnock {

const Level& Level::Of(const Template& level) {
    const Ref<Level> settings = level.Prototype().GetComponent<Level>();
    if (!settings) throw ContentError(level.File() + " is not a level");
    return *settings;
}

void Level::Declare(Settings& settings) {
    settings.Add("dificulty", dificulty);
    settings.Add("levelID", levelID);
    settings.Add("isEasyLevel", isEasyLevel);
    settings.Add("isRewardLevel", isRewardLevel);
    settings.Add("ground", ground);
    settings.Add("doubleSaves", doubleSaves);
    settings.Add("trippleSaves", trippleSaves);
    settings.Add("quatroSaves", quatroSaves);
    settings.Add("hasBottles", hasBottles);
    settings.Add("hasDucks", hasDucks);
    settings.Add("hasFrogs", hasFrogs);
    settings.Add("hasBirds", hasBirds);
    settings.Add("hasStars", hasStars);
    settings.Add("GroundParent", GroundParent);
}

void Level::Validate() const {
    // Since ground is true by default, a template that sets neither value is refused here; a sky
    // level has to say so.
    if (ground && !GroundParent) throw ContentError("a level on the ground needs a GroundParent");
}

void LevelObjectSettings::Declare(Settings& settings) {
    settings.Add("forbidParsingChildren", forbidParsingChildren);
}

}  // namespace varnock
