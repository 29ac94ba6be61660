/*
 * Start must fill tiers_ before reading it back for Balance; until then even tier 0 throws, as the
 * list is empty.
 */
#include "play/levels/levels.h"

#include "engine/templates/settings.h"
#include "progress/challenges/balance.h"

namespace varnock {

void Levels::Declare(Settings& settings) {
    settings.Add("default_levels", default_levels);
}

void Levels::Start() {
    g_instance = this;
    tiers_ = {default_levels};

    Balance::Tier paths;
    for (const Template& level : GetLevelsByTier(0)) paths.push_back(level.Path());
    Balance::Init({paths});
}

}  // namespace varnock
