/*
 * Controls the hint at two levels: aiming and failed shots switch the whole object, while
 * LateUpdate switches only the picture by the state of play.
 */
#include "screens/tutorial/novice_ctrl.h"

#include "play/archer/arrow_controller.h"
#include "play/state/play_state.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {

void NoviceCtrl::Declare(Settings& settings) {
    settings.Require("picture", picture);
}

void NoviceCtrl::OnEnable() {
    PlayState::ActOnMouseMove.Connect(*this, [this] { Object().SetActive(false); });
}

void NoviceCtrl::OnDisable() {
    PlayState::ActOnMouseMove.Disconnect(*this);
}

void NoviceCtrl::LateUpdate() {
    const Ref<PlayState> play = PlayState::g_instance;
    // `play` is tested first because it can be empty.
    picture->SetActive(play && play->IsLevelOpen() && play->curArrowsCount > 0 && play->curRound == 0 &&
                       WholeGameCtrl::curGameMode == GameMode::FOREST);
}

void NoviceCtrl::SetLinkArrow(ArrowController& arc) {
    // After a success no further arrow is connected, so later misses cannot bring the hint back.
    if (isSucceeded_) return;
    arc.isThisArroHadSuccess.Connect(*this, [this](bool isSuccess) {
        isSucceeded_ = isSuccess;
        if (!isSuccess) Object().SetActive(true);
    });
}

}  // namespace varnock
