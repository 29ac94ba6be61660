/*
 * Runs white sheets as states on the stack: a covering state fades its sheet in, rebuilds the
 * stack from the tween's completion, and may push a ShadeOutState that clears the view again.
 */
#include "screens/transitions/shade_states.h"

#include "engine/motion/tween.h"
#include "framework/asset_names.h"
#include "framework/states/zo_state_manager.h"
#include "framework/utils.h"
#include "screens/states.h"
#include "screens/transitions/preloader_state.h"

namespace varnock {
namespace {

SpriteRenderer& CreateSheet() {
    SpriteRenderer& sheet = *Utils::CreateSprite(AssetNames::WHITE);
    Utils::InitZ(sheet.Object());
    return sheet;
}

}  // namespace

void ShadeOutState::Init() {
    white_ = CreateSheet();
    SetTransitionTime(Constants::TRANSITION_TIME);
}

void ShadeOutState::SetTransitionTime(float tm) {
    // Init has already started a fade of the default length; it must go, or two fades would drive
    // the same alpha.
    Tween::KillAll(*white_);
    Tween::Fade(*white_, 0, tm).SetEase(Ease::Linear).OnComplete(*this, [this] { faded_ = true; });
}

// Here and not in the tween's callback, so that it never pops a screen that has been pushed over it.
void ShadeOutState::UpdateLogic(float dt) {
    ZoGameState::UpdateLogic(dt);
    if (faded_ && IsTopState()) ZoStateManager::g_instance->PopState();
}

void CoveringState::Init() {
    SpriteRenderer& sheet = CreateSheet();
    // Set before the tween, so that the fade runs from clear to opaque.
    sheet.color.a = 0;
    Tween::Fade(sheet, 1, transitionTime_).OnComplete(*this, [this] { OnEndShow(); });
}

void CoveringState::Uncover() const {
    ZoStateManager::g_instance->PushState<ShadeOutState>()->SetTransitionTime(transitionTime_);
}

void PauseToMainMenuTransitionState::OnEndShow() {
    PreloaderState::StartCurrentRound();
    // The stack is built from below: play state, menu, then the fading sheet on top.
    ZoStateManager::g_instance->PushState(States::MAIN_MENU_STATE);
    Uncover();
}

void ShadeInNoShadeOutState::OnEndShow() {
    ZoStateManager::g_instance->ChangeState(nextStateResourceName_);
}

}  // namespace varnock
