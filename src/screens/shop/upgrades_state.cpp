/*
 * Fills the upgrade rows from the progress record and sells the next level of each. Init pairs
 * every row with the record's level, price and purchase methods in an Offer, so that one
 * UpdateButton and one OnBuyTouch serve them all. The coins panel and part of the touch input
 * belong to the shop state, so `ShopState::instance` must be set whenever a touch or a purchase
 * arrives.
 */
#include "screens/shop/upgrades_state.h"

#include "engine/templates/settings.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"
#include "screens/main_menu/main_menu_state.h"
#include "screens/shop/shop_state.h"

namespace varnock {
namespace {

constexpr float UNBOUGHT_ALPHA = 0.5f;

}  // namespace

void UpgradesBar::Declare(Settings& settings) {
    settings.Require("bars", bars);
}

void UpgradesBar::SetValue(int value) {
    // With four marks and a value of 2, marks 0 and 1 are opaque and marks 2 and 3 get alpha 0.5.
    // A value beyond the last mark lights them all.
    for (int i = 0; i < std::ssize(bars); ++i) bars[i]->color = {1, 1, 1, i < value ? 1 : UNBOUGHT_ALPHA};
}

// Holds pointers to members, not numbers, so each use reads the record afresh and sees the effect
// of a purchase.
struct UpgradesState::Offer {
    Row row;
    int (GameData::*level)() const;
    int (GameData::*price)() const;
    void (GameData::*buy)();
};

void UpgradesState::Row::Declare(Settings& settings) {
    settings.Require("bar", bar);
    settings.Require("buttonBuy", buttonBuy);
    settings.Require("price", price);
}

void UpgradesState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("allContainer", allContainer);
    settings.Require("buttonBack", buttonBack);
    settings.Require("armor", armor);
    settings.Require("aim", aim);
    settings.Require("health", health);
    settings.Require("rainbow", rainbow);
}

void UpgradesState::Init() {
    using G = GameData;
    const Offer offers[] = {
        {armor, &G::GetArmorUpgradeLevel, &G::GetNextArmorUpgradePrice, &G::BuyArmorUpgrade},
        {aim, &G::GetAimUpgradeLevel, &G::GetNextAimUpgradePrice, &G::BuyAimUpgrade},
        {health, &G::GetHealthUpgradeLevel, &G::GetNextHealthUpgradePrice, &G::BuyHealthUpgrade},
        {rainbow, &G::GetRainbowUpgradeLevel, &G::GetNextRainbowUpgradePrice, &G::BuyRainbowUpgrade},
    };
    for (const Offer& offer : offers) {
        UpdateButton(offer);
        // The handler copies `offer`, because the `offers` array is gone once Init returns.
        offer.row.buttonBuy->SetHandler([this, offer] { OnBuyTouch(offer); });
    }
    buttonBack->SetHandler([this] { GoMainMenu(); });
}

void UpgradesState::UpdateButton(const Offer& offer) {
    const GameData& record = GameData::Instance();
    offer.row.bar->SetValue((record.*offer.level)());
    // NO_PRICE means that there is no next level to sell, so the button goes instead of showing a
    // price.
    if (const int price = (record.*offer.price)(); price == GameData::NO_PRICE) {
        offer.row.buttonBuy->Object().SetActive(false);
    } else {
        offer.row.price->text = std::to_string(price);
    }
}

void UpgradesState::OnBuyTouch(const Offer& offer) {
    GameData& record = GameData::Instance();
    CoinsPanel& coinsPanel = *ShopState::instance->coinsPanel;
    // Coins equal to the price are enough: at a price of 100, 100 coins buy and 99 only shake the
    // panel.
    if (record.GetCoins() < (record.*offer.price)()) return coinsPanel.Shake();

    ZoSoundManager::GetInstance().PlaySound(Sounds::BUY, 1);
    (record.*offer.buy)();
    UpdateButton(offer);
    coinsPanel.UpdateValue();
    record.CheckNewHatUnlocked(false, 0);
}

bool UpgradesState::OnMouseDown(float x, float y) {
    ZoGameState::OnMouseDown(x, y);
    return ShopState::instance->OnMouseDown(x, y);
}

bool UpgradesState::OnMouseUp(float x, float y) {
    // The shop gets the release only when this state's own handling returns false, whereas a press
    // goes to both.
    return ZoGameState::OnMouseUp(x, y) || ShopState::instance->OnMouseUp(x, y);
}

void UpgradesState::GoMainMenu() {
    MainMenuState::ScrollBack();
    Leaving::SlideOut(*this, *allContainer, Leaving::Side::Right);
    ShopState::instance->GoMainMenu();
}

}  // namespace varnock
