/*
 * Declares the settings of the goods on sale and finds an entry by its bow type or archer id. Each
 * kind of item declares the shared fields through `ShopItemInfo` first and then its own key.
 */
#include "screens/bow_shop/shop_cfg_scriptable.h"

#include <algorithm>

#include "engine/templates/settings.h"
#include "framework/text/localisation.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {

void ShopItemInfo::Declare(Settings& settings) {
    settings.Require("Sprite", Sprite);
    settings.Require("price", price);
    settings.Add("Rarity", Rarity);
}

void ArrowItemInfo::Declare(Settings& settings) {
    ShopItemInfo::Declare(settings);
    settings.Require("bowType", bowType);
}

std::string ArrowItemInfo::Name() const {
    return Localisation::GetText(EnumName(bowType), "");
}

void CharacterItemInfo::Declare(Settings& settings) {
    ShopItemInfo::Declare(settings);
    settings.Require("CharacterID", CharacterID);
}

std::string CharacterItemInfo::Name() const {
    // The id comes first in the key: archer 1000 looks up "1000skin_name".
    return Localisation::GetText(fmt::format("{}skin_name", CharacterID));
}

const ShopCfgSCriptable& ShopCfgSCriptable::Get() {
    // The root object and its `shopCfg` must be in place before the first call, as neither is
    // checked here.
    return *WholeGameCtrl::Instance().shopCfg;
}

void ShopCfgSCriptable::Declare(Settings& settings) {
    settings.Require("ArrowCfg", ArrowCfg);
    settings.Require("CharacterCfg", CharacterCfg);
}

// The first match wins if a type is listed twice. The pointer leads into `ArrowCfg`, so it holds
// only while that list is not changed.
const ArrowItemInfo* ShopCfgSCriptable::FindBow(BowType type) const {
    const auto found = std::ranges::find(ArrowCfg, type, &ArrowItemInfo::bowType);
    return found == ArrowCfg.end() ? nullptr : &*found;
}

const CharacterItemInfo* ShopCfgSCriptable::FindCharacter(int id) const {
    const auto found = std::ranges::find(CharacterCfg, id, &CharacterItemInfo::CharacterID);
    return found == CharacterCfg.end() ? nullptr : &*found;
}

}  // namespace varnock
