/*
 * Runs the shop's frame and keeps its open tab as a separate state above it on the stack. OpenTab
 * remembers the section, removes the old tab and pushes the new one. A gift takes the tab away,
 * slides the frame aside and pushes the gift screen; when that has gone, a waiting timer restores
 * the frame and the remembered tab.
 */
#include "screens/shop/shop_state.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "framework/constants.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"
#include "screens/shop/gift_state.h"
#include "screens/states.h"

namespace varnock {
namespace {

constexpr int SMALLEST_GIFT = 10;
constexpr int LARGEST_GIFT = 34;

}  // namespace

void ShopState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("allContainer", allContainer);
    settings.Require("coinsPanel", coinsPanel);
    settings.Require("buttonUpgrades", buttonUpgrades);
    settings.Require("buttonSkins", buttonSkins);
    settings.Require("buttonCoinsForAds", buttonCoinsForAds);
    settings.Require("exclamationUpgrades", exclamationUpgrades);
    settings.Require("exclamationSkins", exclamationSkins);
}

void ShopState::Init() {
    // This comes before OpenTab, because the tabs reach the shop through it.
    instance = this;
    buttonCoinsForAds->Object().SetActive(false);
    buttonUpgrades->SetHandler([this] { OnUpgradesTouch(false); });
    buttonSkins->SetHandler([this] { OnSkinsTouch(false); });
    buttonCoinsForAds->SetHandler([this] { OnAdsForCoinsTouch(); });
    CheckAvailablePurchases();
    // The remembered section equals the one asked for, so without force OpenTab would return and
    // leave the shop without a tab.
    OpenTab(currentMenuItem, true);
}

void ShopState::ForceUpdateLogic(float dt) {
    ZoGameState::ForceUpdateLogic(dt);
    // Checking on each update lets the marks follow coins spent while a tab is open.
    CheckAvailablePurchases();
}

void ShopState::CheckAvailablePurchases() {
    exclamationUpgrades->SetActive(GameData::Instance().HasUpgradeToUnlock());
    exclamationSkins->SetActive(GameData::Instance().GetCoins() >= Constants::SKIN_PRICE);
}

void ShopState::OpenTab(Section section, bool force) {
    if (!force) {
        if (section == currentMenuItem) return;
        ZoSoundManager::GetInstance().PlaySound(Sounds::CLICK, 1);
    }
    currentMenuItem = section;
    const bool skins = section == Section::skins;
    buttonSkins->Select(skins);
    buttonUpgrades->Select(!skins);
    // The old tab goes before the push, so that tabs don't pile up above the shop.
    CloseTab();
    ZoStateManager::g_instance->PushState(skins ? States::SKINS_STATE : States::UPGRADES_STATE);
}

void ShopState::CloseTab() {
    // When the shop itself is on top there is no tab, and a pop would remove the shop.
    if (!IsTopState()) Leaving::PopTopState();
}

void ShopState::GoMainMenu() {
    Leaving::SlideOut(*this, *allContainer, Leaving::Side::Right);
}

void ShopState::ScrollAllContainerLeft() {
    // The null callback leaves the shop on the stack, until the caller brings it back or pops it.
    Leaving::SlideOut(*this, *allContainer, Leaving::Side::Left, nullptr);
}

void ShopState::OnAdsForCoinsTouch() {
    // The upper bound is passed as 35 so that a gift of 34 can still come up.
    GoGiftState(Random::Range(SMALLEST_GIFT, LARGEST_GIFT + 1));
}

void ShopState::GoGiftState(int value) {
    // With the tab gone, the gift screen lies directly on the shop, and its departure uncovers the
    // frame.
    CloseTab();
    ScrollAllContainerLeft();
    PlayState::g_instance->ScrollToGiftLevel();
    if (const auto gift = ZoStateManager::g_instance->PushState(States::GIFT_STATE).As<GiftState>())
        gift->SetCoinsValue(value);
    // Timers wait while the shop is covered.
    AddTimer([this] { ReturnFromGift(); }, 0);
}

void ShopState::ReturnFromGift() {
    PlayState::g_instance->ScrollToEmptyLevel(Constants::OFFSET_RIGHT);
    // What is left of the slide to the left must stop, or it would pull against the show tweens.
    Tween::KillAll(*allContainer);
    ZoStateManager::RunAllShowTweens(Object());
    EnableAllButtons();
    // The gift was credited while the shop was covered, so the label still holds the old balance.
    coinsPanel->UpdateValue();
    OpenTab(currentMenuItem, true);
}

}  // namespace varnock
