#pragma once

#include <array>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/templates/template.h"

namespace varnock {

struct ItemInfo {
    /// The archer's id.
    int Id = 0;
    int price = 0;
};

/// One archer in the `ShopPanel`. A press buys it, or chooses it once it is owned.
class ItemCtrl : public Component {
public:
    Ref<Text> txtPrice;
    Ref<SpriteRenderer> imgIco;
    Ref<GameObject> selectEdge, priceRoot;

    void Declare(Settings& settings) override;

    void Init(int idx);
    void RefreshState();
    void OnClick();

private:
    ItemInfo itemInfo_;
};

/// A plainer shop than the menu's: eight archers at fixed prices.
class ShopPanel : public Component {
public:
    static inline Ref<ShopPanel> Instance;
    static constexpr std::array<ItemInfo, 8> allItemsInfo{
        {{0, 0}, {1000, 500}, {1001, 500}, {1002, 500}, {1003, 700}, {1004, 700}, {1005, 600}, {1006, 600}}};

    Ref<Text> txtCoin;
    /// One picture for each of `allItemsInfo`.
    std::vector<Sprite> itemIco;
    Ref<GameObject> listParent;
    Template ItemObj;

    void Declare(Settings& settings) override;
    void Validate() const override;

    bool Buy(int id, int price);
    void SetCurUseId(int id);

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;

    void Refresh();

    std::vector<Ref<ItemCtrl>> allItemObjs_;
};

}  // namespace varnock
