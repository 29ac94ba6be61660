#pragma once

#include "framework/buttons/picture_buttons.h"
#include "framework/states/zo_game_state.h"
#include "screens/shop/coins_panel.h"

namespace varnock {

/// The shop's frame. The open tab is a screen of its own on top of it, which hands the pointer down.
class ShopState : public ZoGameState {
public:
    enum class Section { upgrades, skins };

    /// The shop that is open, if any.
    static inline Ref<ShopState> instance;
    /// The tab shown last. It is not saved.
    static inline Section currentMenuItem = Section::skins;

    Ref<GameObject> allContainer;
    Ref<CoinsPanel> coinsPanel;
    Ref<ZoRadioButton> buttonUpgrades;
    Ref<ZoRadioButton> buttonSkins;
    /// Hidden when the shop opens.
    Ref<ZoGuiObject> buttonCoinsForAds;
    /// Each marks a tab on which the coins would buy something.
    Ref<GameObject> exclamationUpgrades;
    Ref<GameObject> exclamationSkins;

    static Ref<ShopState> GetInstance() { return instance; }

    void Declare(Settings& settings) override;
    void Init() override;
    void ForceUpdateLogic(float dt) override;

    // `force` opens the tab silently, even if it was the last one shown.
    void OnUpgradesTouch(bool force) { OpenTab(Section::upgrades, force); }
    void OnSkinsTouch(bool force) { OpenTab(Section::skins, force); }
    void CheckAvailablePurchases();

    /// Slides out, and pops once the tab has.
    void GoMainMenu();
    void ScrollAllContainerLeft();
    void OnAdsForCoinsTouch();
    /// Gives that many coins on the gift screen, and comes back after it.
    void GoGiftState(int value);

private:
    void OpenTab(Section section, bool force);
    void CloseTab();
    void ReturnFromGift();
};

}  // namespace varnock
