/*
 * Passes the menu's component types to the `Registry` as template arguments; no component is
 * created here, and a further type needs its header above as well.
 */
#include "screens/menu/menu_components.h"

#include "engine/templates/registry.h"
#include "framework/ui/notice.h"
#include "play/round_list/level_list_ctrl.h"
#include "play/round_list/level_select_ctrl.h"
#include "progress/sign_in/daily7_sign.h"
#include "screens/bow_shop/bow_shop_panel.h"
#include "screens/bow_shop/item_for_shop.h"
#include "screens/bow_shop/shop_panel.h"
#include "screens/menu/common_buttons_ctrl.h"
#include "screens/menu/main_ctrl.h"
#include "screens/menu/menu_main.h"
#include "screens/menu/scene_ctrl.h"
#include "screens/shell/tip_show_got.h"

namespace varnock {

void RegisterMenuComponents() {
    // The three calls group the types: the title scene with its notices, then the shops, then the
    // round lists.
    Registry::Add<Main, MainCtrl, SceneCtrl, CommonButtonsCtrl, Daily7Sign, Notice, TipShowGot>();
    Registry::Add<BowShopPanel, ItemForShop, ShopPanel, ItemCtrl>();
    Registry::Add<LevelListCtrl, LevelListScrollCtrl, LevelSelectCtrl>();
}

}  // namespace varnock
