/*
 * Builds a list of archers from the fixed table in `ShopPanel` and lets the player buy or choose
 * them. A press goes from the item to the panel, which asks the profile and, on success, refreshes
 * all items and the coin count. Items do not listen to the profile, so a change made elsewhere
 * shows only at the next `Refresh`.
 */
#include "screens/bow_shop/shop_panel.h"

#include "engine/templates/settings.h"
#include "framework/extensions/transform.h"
#include "services/profile/user_data.h"

namespace varnock {

using Mavo::UserData;

void ItemCtrl::Declare(Settings& settings) {
    settings.Require("txtPrice", txtPrice);
    settings.Require("imgIco", imgIco);
    settings.Require("selectEdge", selectEdge);
    settings.Require("priceRoot", priceRoot);
    settings.Operation("OnClick", this, &ItemCtrl::OnClick);
}

void ItemCtrl::Init(int idx) {
    if (ShopPanel::Instance) {
        // The index picks both the picture and the record, so the two lists must keep the same
        // order; `at` throws when it is out of range.
        imgIco->sprite = ShopPanel::Instance->itemIco.at(idx);
        itemInfo_ = ShopPanel::allItemsInfo.at(idx);
        txtPrice->text = std::to_string(itemInfo_.price);
    } else {
        Log::Error("shopPanel intance is null !!!");
    }
    // Mirrors the edge on every second item: index 2 gets the x scale 1, index 3 gets -1.
    selectEdge->SetLocalScale({idx % 2 == 0 ? 1 : -1, 1});
    RefreshState();
}

void ItemCtrl::RefreshState() {
    selectEdge->SetActive(UserData::Instance().SelfData().CurUserSkinId == itemInfo_.Id);
    priceRoot->SetActive(!UserData::Instance().OwnsSkin(itemInfo_.Id));
}

void ItemCtrl::OnClick() {
    if (!ShopPanel::Instance) return;
    if (UserData::Instance().OwnsSkin(itemInfo_.Id)) {
        ShopPanel::Instance->SetCurUseId(itemInfo_.Id);
    } else {
        ShopPanel::Instance->Buy(itemInfo_.Id, itemInfo_.price);
    }
}

void ShopPanel::Declare(Settings& settings) {
    settings.Require("txtCoin", txtCoin);
    settings.Require("itemIco", itemIco);
    settings.Require("listParent", listParent);
    settings.Require("ItemObj", ItemObj);
}

void ShopPanel::Validate() const {
    // `ItemCtrl::Init` pairs pictures with records by index, and a shorter picture list would make
    // it throw.
    if (itemIco.size() != allItemsInfo.size()) throw ContentError("the shop needs a picture for each archer");
}

void ShopPanel::OnEnable() {
    // The items are built on the first opening and reused later. They need `Instance`, which
    // `Awake` has set by then.
    if (allItemObjs_.empty()) {
        allItemObjs_ = Extensions_Transform::AddChild<ItemCtrl>(*listParent, ItemObj.Prototype(),
                                                                allItemsInfo.size(), true);
        for (int index = 0; const Ref<ItemCtrl>& item : allItemObjs_) item->Init(index++);
    }
    Refresh();
}

bool ShopPanel::Buy(int id, int price) {
    if (!UserData::Instance().BuySkinByCoin(id, price)) return false;
    Refresh();
    return true;
}

void ShopPanel::SetCurUseId(int id) {
    // A refused change leaves the screen as it is.
    if (UserData::Instance().SetCurUseSkinId(id)) Refresh();
}

void ShopPanel::Refresh() {
    for (const Ref<ItemCtrl>& item : allItemObjs_) item->RefreshState();
    txtCoin->text = std::to_string(UserData::Instance().SelfData().CoinCount);
}

}  // namespace varnock
