/*
 * Registers the framework's component types with the template registry, in groups by purpose.
 * Nothing is found automatically: a new component has to be added to a list here, and its header
 * included.
 */
#include "framework/components.h"

#include "engine/templates/registry.h"
#include "framework/buttons/picture_buttons.h"
#include "framework/buttons/switch_buttons.h"
#include "framework/buttons/zo_button_base.h"
#include "framework/buttons/zo_button_coins_for_ads.h"
#include "framework/extensions/objects.h"
#include "framework/sound/button_sounds.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/states/zo_state_manager.h"
#include "framework/text/zo_localizator.h"
#include "framework/tweens/alpha_tweens.h"
#include "framework/tweens/attention_tweens.h"
#include "framework/tweens/motion_tweens.h"
#include "framework/tweens/placement_tweens.h"
#include "framework/ui/dialog.h"
#include "framework/ui/loading_mask.h"
#include "framework/ui/popup_effects.h"
#include "framework/ui/scrollable_area_controller.h"
#include "framework/ui/zo_frame_animation.h"
#include "framework/ui/zo_status_points.h"

namespace varnock {

// Registration is a plain call and not the work of static objects, so it happens when the caller
// chooses, and the linker cannot drop it along with an unreferenced source.
void RegisterFrameworkComponents() {
    // ZoGuiObject and ZoButtonBase are listed in their own right, although other components derive
    // from them.
    Registry::Add<ZoStateManager, ZoGameState, ZoGuiObject, ZoButtonBase>();
    Registry::Add<ZoSoundManager, ButtonSounds>();
    Registry::Add<ZoFrameAnimation, ZoStatusPoints>();
    // The shared bases ZoPressButton, ZoUpDownButton and ZoSwitchButton are left out. The last
    // could not be created anyway, as it has pure virtual methods.
    Registry::Add<ZoButtonUpDownContainer, ZoButtonUpDownIcon, ZoButtonUpDownText, ZoButtonChallenge,
                  ZoButtonSound, ZoButtonVibration, ZoButtonCoinsForAds, ZoButtonIcon, ZoFadeButton,
                  ZoFlatButton, ZoRadioButton>();
    // Position, scale and vertical scale come in show and hide pairs; rotation has only a show
    // type.
    Registry::Add<ZoAnimatorShowPosition, ZoAnimatorHidePosition, ZoAnimatorShowRotation, ZoAnimatorShowScale,
                  ZoAnimatorHideScale, ZoAnimatorShowScaleY, ZoAnimatorHideScaleY>();
    // Sprites, texts and whole buttons each have their own show and hide type.
    Registry::Add<ZoAnimatorShowSpriteAlpha, ZoAnimatorShowTextAlpha, ZoAnimatorHideSpriteAlpha,
                  ZoAnimatorHideTextAlpha, ZoAnimatorShowButtonAlpha, ZoAnimatorHideButtonAlpha>();
    Registry::Add<ZoAnimatorShowTextColorBlinking, ZoAnimatorTextAlphaBlinker, ZoAnimatorShowScaleHint,
                  ZoAnimatorShowScaleVideoButton>();
    Registry::Add<ZoAnimatorEdgeSticker, ZoAnimatorHalfEdgeSticker, ZoAnimatorStretcher,
                  ZoAnimatorFullscreenStretcher, ZoAnimatorTextScaleOrganizer>();
    Registry::Add<ZoLocalizator, ZoTextFitter>();
    Registry::Add<ScrollableAreaController, ScrollableCell>();
    Registry::Add<LoadingMask, Dialog, CloseAin_ScaleChange, CloseAni_FadeIn, DontDestoryOnLoad>();
}

}  // namespace varnock
