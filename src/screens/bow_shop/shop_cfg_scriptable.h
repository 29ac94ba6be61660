#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "framework/game_types.h"

namespace varnock {

class Settings;

struct ShopItemInfo {
    varnock::Sprite Sprite;
    /// In the profile's coins.
    int price = 0;
    /// Which of the shop's badges it wears.
    int Rarity = 0;

    void Declare(Settings& settings);
};

struct ArrowItemInfo : ShopItemInfo {
    BowType bowType = BowType::bow_1;

    void Declare(Settings& settings);
    std::string Name() const;
};

struct CharacterItemInfo : ShopItemInfo {
    int CharacterID = 0;

    void Declare(Settings& settings);
    std::string Name() const;
};

/// The bows and archers on sale, in display order: content/config/shop_cfg.yaml.
struct ShopCfgSCriptable {
    std::vector<ArrowItemInfo> ArrowCfg;
    std::vector<CharacterItemInfo> CharacterCfg;

    /// The root object's record.
    static const ShopCfgSCriptable& Get();

    void Declare(Settings& settings);
    // Null for what the shop does not list.
    const ArrowItemInfo* FindBow(BowType type) const;
    const CharacterItemInfo* FindCharacter(int id) const;
};

}  // namespace varnock
