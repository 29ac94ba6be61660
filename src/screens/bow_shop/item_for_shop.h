#pragma once

#include <optional>

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "screens/bow_shop/shop_cfg_scriptable.h"

namespace varnock {

/// One bow or archer in the `BowShopPanel`: for sale, owned, or in use. Its buttons are named after it, as in
/// "buy_bow_2" and "use_1000".
class ItemForShop : public Component {
public:
    Ref<SpriteRenderer> ico, rarity;
    Ref<Text> txt_Name, txt_coinNeed;
    Ref<Button> btnBuy;
    /// Has a text below it, and an animator that runs while it can be pressed.
    Ref<Button> btnUse;
    Ref<GameObject> inUseMark;

    void Declare(Settings& settings) override;

    void Init(const CharacterItemInfo& info);
    void Init(const ArrowItemInfo& info);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetUp(const ShopItemInfo& info, std::string_view key);
    void Refresh();
    bool IsOwned() const;
    bool IsInUse() const;
    void Buy();
    void Use();

    // `Init` sets one of the two.
    std::optional<CharacterItemInfo> character_;
    std::optional<ArrowItemInfo> bow_;
};

}  // namespace varnock
