/*
 * Names the component types of the main menu, dialogs, hats, shop, messages and tutorial to the
 * Registry. RegisterScreenComponents calls it as one part of the whole registration.
 */
#include "screens/common/overlay_components.h"

#include "engine/templates/registry.h"
#include "screens/dialogs/credits_state.h"
#include "screens/dialogs/options_state.h"
#include "screens/dialogs/pause_state.h"
#include "screens/dialogs/question_states.h"
#include "screens/hats/hat_popups.h"
#include "screens/hats/select_hat_state.h"
#include "screens/main_menu/hidden_under_menu.h"
#include "screens/main_menu/main_menu_state.h"
#include "screens/messages/challenge_banners.h"
#include "screens/messages/line_rewarded_ads.h"
#include "screens/shop/gift_state.h"
#include "screens/shop/shop_state.h"
#include "screens/shop/skins_state.h"
#include "screens/shop/unlock_new_skin_state.h"
#include "screens/shop/upgrades_state.h"
#include "screens/tutorial/novice_ctrl.h"
#include "screens/tutorial/tutorial_animation_state.h"

namespace varnock {

void RegisterOverlayComponents() {
    Registry::Add<MainMenuState, HiddenUnderMenu>();
    // QuitState and RateState are listed but not their base QuestionState, which is abstract and
    // can't be created itself.
    Registry::Add<OptionsState, CreditsState, QuitState, RateState, PauseState>();
    Registry::Add<MessageCompletedController, MessageFailedController, LineRewardedAds>();
    // HatAnnouncer is a plain component, not a screen: it waits for requests and pushes a
    // HatUnlockedState for each hat. HatPopup and CarouselState are abstract and so stay out.
    Registry::Add<SelectHatState, HatUnlockedState, CharacterDescriptionState, HatAnnouncer>();
    Registry::Add<ShopState, SkinsState, UpgradesState, UpgradesBar, CoinsPanel, ButtonGiftTimer>();
    Registry::Add<UnlockNewSkinState, GiftState>();
    Registry::Add<TutorialAnimationState, NoviceCtrl>();
}

}  // namespace varnock
