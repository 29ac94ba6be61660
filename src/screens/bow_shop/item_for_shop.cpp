/*
 * Runs one shop entry, which stands for a bow or an archer depending on which `Init` filled it.
 * Both overloads end in `SetUp`, which fills in what stays fixed and then calls `Refresh` to
 * derive the buttons and the mark from the profile. `Buy` and `Use` change only the profile and do
 * not redraw; that is left to the profile's signals, connected while the entry is enabled. The
 * panel's `Instance` must be set before `Init`, since the badges are read from it.
 */
#include "screens/bow_shop/item_for_shop.h"

#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "screens/bow_shop/bow_shop_panel.h"
#include "services/audio/audio_controller.h"
#include "services/profile/user_data.h"

namespace varnock {

using Mavo::UserData;

void ItemForShop::Declare(Settings& settings) {
    settings.Require("ico", ico);
    settings.Require("rarity", rarity);
    settings.Require("txt_Name", txt_Name);
    settings.Require("txt_coinNeed", txt_coinNeed);
    settings.Require("btnBuy", btnBuy);
    settings.Require("btnUse", btnUse);
    settings.Require("inUseMark", inUseMark);
}

void ItemForShop::Awake() {
    btnBuy->onClick.AddListener(*this, [this] { Buy(); });
    btnUse->onClick.AddListener(*this, [this] { Use(); });
}

void ItemForShop::OnEnable() {
    const auto refresh = [this](auto) { Refresh(); };
    UserData::actOnNewBowGot.Connect(*this, refresh);
    UserData::actOnBowUseChange.Connect(*this, refresh);
    UserData::actOnNewSkinGot.Connect(*this, refresh);
    UserData::actOnNewSkinUseChange.Connect(*this, refresh);
    // Catches up with what changed while the signals were disconnected. On an enable that comes
    // before `Init` it does nothing.
    Refresh();
}

void ItemForShop::OnDisable() {
    UserData::actOnNewBowGot.Disconnect(*this);
    UserData::actOnBowUseChange.Disconnect(*this);
    UserData::actOnNewSkinGot.Disconnect(*this);
    UserData::actOnNewSkinUseChange.Disconnect(*this);
}

void ItemForShop::Init(const CharacterItemInfo& info) {
    character_ = info;
    txt_Name->text = info.Name();
    SetUp(info, std::to_string(info.CharacterID));
}

void ItemForShop::Init(const ArrowItemInfo& info) {
    bow_ = info;
    SetUp(info, EnumName(info.bowType));
}

void ItemForShop::SetUp(const ShopItemInfo& info, std::string_view key) {
    ico->sprite = info.Sprite;
    const std::vector<Sprite>& badges = BowShopPanel::Instance->raritySprites;
    // `std::ssize` is signed, so a negative rarity is compared as it stands. With 3 badges, 0 to 2
    // pass; anything else is logged and leaves the picture as it was.
    if (info.Rarity >= 0 && info.Rarity < std::ssize(badges)) {
        rarity->sprite = badges[info.Rarity];
    } else {
        Log::Error("the shop has no badge for the rarity {} of {}", info.Rarity, key);
    }
    txt_coinNeed->text = std::to_string(info.price);
    btnBuy->Object().name = fmt::format("buy_{}", key);
    btnUse->Object().name = fmt::format("use_{}", key);
    Refresh();
}

void ItemForShop::Refresh() {
    // Until `Init` has run both optionals are empty, and the checks below would dereference one of
    // them.
    if (!character_ && !bow_) return;
    const bool inUse = IsInUse();
    // What is in use counts as owned even if the profile does not list it, so it is not offered
    // for sale.
    const bool owned = inUse || IsOwned();
    btnBuy->Object().SetActive(!owned);
    btnUse->Object().SetActive(owned);
    btnUse->interactable = owned && !inUse;
    // The button stays active while the item is in use; only its label is made transparent.
    btnUse->Object().GetComponentInChildren<Text>()->color.a = inUse ? 0 : 1;
    btnUse->Object().GetComponent<Animator>()->SetEnabled(btnUse->interactable);
    inUseMark->SetActive(inUse);
}

bool ItemForShop::IsOwned() const {
    UserData& profile = UserData::Instance();
    // A bow is looked at first, so `character_` is read only when `bow_` is empty. One of them
    // must be set.
    return bow_ ? profile.OwnsBow(bow_->bowType) : profile.OwnsSkin(character_->CharacterID);
}

bool ItemForShop::IsInUse() const {
    const Mavo::UserInfo& player = UserData::Instance().SelfData();
    return bow_ ? player.CurUserBowType == bow_->bowType : player.CurUserSkinId == character_->CharacterID;
}

void ItemForShop::Buy() {
    // Keeps a repeated press from paying twice for the same item.
    if (IsOwned()) return;
    UserData& profile = UserData::Instance();
    const int price = bow_ ? bow_->price : character_->price;
    // A balance equal to the price is enough: 500 coins buy an item for 500.
    if (profile.SelfData().CoinCount < price) {
        BowShopPanel::Instance->NotCoinEnough->SetTrigger("Out");
        Mavo::AudioController::Play(ProjectSetting::Get().OutOfCount);
    } else if (bow_) {
        profile.BuyBowByCoin(bow_->bowType, price);
    } else {
        profile.BuySkinByCoin(character_->CharacterID, price);
    }
}

void ItemForShop::Use() {
    if (IsInUse()) return;
    if (bow_) {
        UserData::Instance().SetCurUseBow(bow_->bowType);
    } else {
        UserData::Instance().SetCurUseSkinId(character_->CharacterID);
    }
}

}  // namespace varnock
