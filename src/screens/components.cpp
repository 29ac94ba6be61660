/*
 * Registers the component types of the screens, some directly and the rest through the menu's and
 * the overlays' own functions.
 */
#include "screens/components.h"

#include "engine/templates/registry.h"
#include "screens/challenges/challenge_description_state.h"
#include "screens/challenges/continue_states.h"
#include "screens/challenges/select_challenge_state.h"
#include "screens/common/overlay_components.h"
#include "screens/debug/debug_aids.h"
#include "screens/menu/menu_components.h"
#include "screens/results/lose_state.h"
#include "screens/results/skip_tips.h"
#include "screens/results/win_state.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {

void RegisterScreenComponents() {
    Registry::Add<WholeGameCtrl>();
    Registry::Add<SelectChallengeState, ChallengeDescriptionState, ContinueForAdsState,
                  ContinueForStarsState>();
    // The development aids are registered without any condition, so putting one into a scene or
    // template takes no change here.
    Registry::Add<FPSDisplay, Test, Test2, TestState, UIHintWindowManager, testforversion>();
    RegisterMenuComponents();
    RegisterOverlayComponents();
    Registry::Add<WinState, SettleCtrl, LoseState, SkipTips>();
}

}  // namespace varnock
