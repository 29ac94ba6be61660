#pragma once

#include "engine/templates/template.h"
#include "framework/game_types.h"

/// What the player has chosen to play with, or what the root object's test switches put in its place.
namespace varnock::Outfit {

BowType CurrentBow();

Template Archer();
Template Bow();
Template Arrow();

}  // namespace varnock::Outfit
