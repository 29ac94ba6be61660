/*
 * Turns the chosen bow and archer into template names; while `isForTest` is set, the choice comes
 * from the root object instead of the player's profile.
 */
#include "play/archer/outfit.h"

#include "screens/shell/whole_game_ctrl.h"
#include "services/profile/user_data.h"

namespace varnock::Outfit {
namespace {

Template ArcherWithId(int id) {
    return Template(fmt::format("Bows_Arrows/bow_player_root_{}", id));
}

}  // namespace

BowType CurrentBow() {
    const WholeGameCtrl& game = WholeGameCtrl::Instance();
    return game.isForTest ? game.TestBowType : Mavo::UserData::Instance().SelfData().CurUserBowType;
}

Template Archer() {
    const WholeGameCtrl& game = WholeGameCtrl::Instance();
    const int id = game.isForTest ? game.characterId : Mavo::UserData::Instance().SelfData().CurUserSkinId;
    // An id without a template falls back to archer 0, which is returned without a check of its
    // own.
    if (ArcherWithId(id).Exists()) return ArcherWithId(id);
    Log::Warning("there is no archer {}; the first one stands in", id);
    return ArcherWithId(0);
}

Template Bow() {
    return Template(fmt::format("Bows_Arrows/{}", EnumName(CurrentBow())));
}

Template Arrow() {
    // Arrow names count from 1 and bow types from their enum value, so the bow with value 0 uses
    // `arrow_1`.
    return Template(fmt::format("Bows_Arrows/arrow_{}", static_cast<int>(CurrentBow()) + 1));
}

}  // namespace varnock::Outfit
