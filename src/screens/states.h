/*
 * Gathers the template paths of the screens in one place, so that code which changes or pushes a
 * state names a constant and not a literal path.
 */
#pragma once

/// The templates of the play scene's screens, for `ZoStateManager`.
namespace varnock::States {

// `inline` gives each constant a single definition, and so a single address, in all the source
// files that include this header.
inline constexpr char PLAY_STATE[] = "prefabs/states/playstate";
// PauseToMainMenuTransitionState pushes this over a new play state instead of replacing it, so the
// round stands ready behind the menu.
inline constexpr char MAIN_MENU_STATE[] = "prefabs/states/mainmenustate";
inline constexpr char OPTIONS_STATE[] = "prefabs/states/optionsstate";
inline constexpr char SHOP_STATE[] = "prefabs/states/shopstate";
inline constexpr char LOSE_STATE[] = "prefabs/states/losestate";
inline constexpr char CREDITS_STATE[] = "prefabs/states/creditsstate";
inline constexpr char PAUSE_STATE[] = "prefabs/states/pausestate";
inline constexpr char GIFT_STATE[] = "prefabs/states/giftstate";
inline constexpr char CONTINUE_FOR_ADS_STATE[] = "prefabs/states/continueforadsstate";
inline constexpr char UNLOCK_NEW_SKIN_STATE[] = "prefabs/states/unlocknewskinstate";
inline constexpr char QUIT_STATE[] = "prefabs/states/quitstate";
inline constexpr char RATE_STATE[] = "prefabs/states/ratestate";
inline constexpr char TUTORIAL_ANIMATION_STATE[] = "prefabs/states/tutorialanimationstate";
inline constexpr char SELECT_CHALLENGE_STATE[] = "prefabs/states/selectchallengestate";
inline constexpr char CHALLENGE_DESCRIPTION_STATE[] = "prefabs/states/challengedescriptionstate";
inline constexpr char SKINS_STATE[] = "prefabs/states/skinsstate";
inline constexpr char UPGRADES_STATE[] = "prefabs/states/upgradesstate";
inline constexpr char CONTINUE_FOR_STARS_STATE[] = "prefabs/states/continueforstarsstate";
inline constexpr char UNLOCK_NEW_HAT_STATE[] = "prefabs/states/unlocknewhatstate";
inline constexpr char SELECT_HAT_STATE[] = "prefabs/states/selecthatstate";
inline constexpr char CHARACTER_DESCRIPTION_STATE[] = "prefabs/states/characterdescriptionstate";
// An alias with no path of its own: it points at the characters of SKINS_STATE, so both names open
// the same template. Being a pointer and not an array, it gives `sizeof` no length.
inline constexpr const char* COINS_STATE = SKINS_STATE;
inline constexpr char WIN_STATE[] = "prefabs/states/winstate";

}  // namespace varnock::States
