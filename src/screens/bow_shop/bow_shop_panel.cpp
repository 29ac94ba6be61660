/*
 * Fills the shop's two shelves from the configuration, one for bows and one for characters, and
 * shows one of them at a time. The shelves and tab buttons are set up once, in Start; the coin
 * display is connected whenever the panel is enabled and disconnected when it is disabled. Closing
 * the panel also puts out the red dots for new bows and characters.
 */
#include "screens/bow_shop/bow_shop_panel.h"

#include "engine/templates/settings.h"
#include "framework/extensions/transform.h"
#include "progress/red_point_manager.h"
#include "screens/bow_shop/item_for_shop.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

const Color CLOSED_TAB{0.849f, 0.805f, 0.716f, 1};
const Color OPEN_TAB_LABEL{0.541f, 0.447f, 0.274f, 1};
const Color CLOSED_TAB_LABEL{0.726f, 0.487f, 0.236f, 0.76f};

// A template because bows and characters have different configuration types; ItemForShop needs an
// Init for each. One entry is made per item, and entry and item are paired by index.
template <class Info>
void Stock(GameObject& shelf, const Template& entry, const std::vector<Info>& items) {
    const auto entries = Extensions_Transform::AddChild<ItemForShop>(shelf, entry.Prototype(),
                                                                     static_cast<int>(items.size()), true);
    for (std::size_t index = 0; index < items.size(); ++index) entries[index]->Init(items[index]);
}

void ShowTab(CanvasGroup& page, GameObject& tab, bool open) {
    page.alpha = open ? 1 : 0;
    page.interactable = open;
    // A deaf page would still keep presses from the one behind it.
    page.Object().SetActive(open);
    tab.GetComponent<Graphic>()->color = open ? WHITE : CLOSED_TAB;
    // The tab's labels are coloured apart from its background, since a closed tab uses a different
    // shade for each.
    for (const Ref<Graphic>& label : Extensions_Transform::GetChildrenComponent<Graphic>(tab, true)) {
        label->color = open ? OPEN_TAB_LABEL : CLOSED_TAB_LABEL;
    }
}

}  // namespace

void BowShopPanel::Declare(Settings& settings) {
    settings.Require("coinHad", coinHad);
    settings.Require("ArrowCanvas", ArrowCanvas);
    settings.Require("CharacterCanvas", CharacterCanvas);
    settings.Require("arrowParent", arrowParent);
    settings.Require("characterParent", characterParent);
    settings.Require("btnArrowTag", btnArrowTag);
    settings.Require("btnCharacterTag", btnCharacterTag);
    settings.Require("itemForShopPrefab", itemForShopPrefab);
    settings.Require("NotCoinEnough", NotCoinEnough);
    settings.Require("raritySprites", raritySprites);
}

void BowShopPanel::OnEnable() {
    Mavo::UserData::actOnCoinChange.Connect(
        *this, [this](int coins, int, bool) { coinHad->text = std::to_string(coins); });
    // The signal tells of later changes only, so the present balance is read here; it may have
    // changed while the panel was disabled.
    coinHad->text = std::to_string(Mavo::UserData::Instance().SelfData().CoinCount);
}

void BowShopPanel::Start() {
    Stock(*arrowParent, itemForShopPrefab, ShopCfgSCriptable::Get().ArrowCfg);
    Stock(*characterParent, itemForShopPrefab, ShopCfgSCriptable::Get().CharacterCfg);
    btnArrowTag->onClick.AddListener(*this, [this] { SetContentState(Tab::Bows); });
    btnCharacterTag->onClick.AddListener(*this, [this] { SetContentState(Tab::Characters); });
    // Comes last, when both shelves are filled, and sets the look of both tabs.
    SetContentState(Tab::Bows);
}

void BowShopPanel::OnDisable() {
    Mavo::UserData::actOnCoinChange.Disconnect(*this);
    // Both dots go out whichever tab was looked at.
    RedPointManager::Instance().SetRedPointState(RedPointType::NewBow, false);
    RedPointManager::Instance().SetRedPointState(RedPointType::NewCharacter, false);
}

void BowShopPanel::SetContentState(Tab state) {
    // Stores the new tab and compares the previous one, so pressing the open tab does nothing. The
    // call in Start therefore takes effect only while curState_ holds something other than Bows.
    if (std::exchange(curState_, state) == state) return;
    ShowTab(*ArrowCanvas, btnArrowTag->Object(), state == Tab::Bows);
    ShowTab(*CharacterCanvas, btnCharacterTag->Object(), state == Tab::Characters);
}

}  // namespace varnock
