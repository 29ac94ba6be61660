/*
 * Draws one round's cell from the stars on record and starts that round when it is pressed. Init
 * can run again on the same cell for another round, so it sets each picture, text and switch anew
 * and adds the click listener just once.
 */
#include "play/round_list/level_select_ctrl.h"

#include "engine/templates/settings.h"
#include "play/loc_round_data_manager.h"
#include "play/round_list/level_list_ctrl.h"
#include "screens/shell/game_manager.h"

namespace varnock {

void LevelSelectCtrl::Declare(Settings& settings) {
    ScrollableCell::Declare(settings);
    settings.Require("star1", star1);
    settings.Require("star2", star2);
    settings.Require("star3", star3);
    settings.Require("offStar", offStar);
    settings.Require("onStar", onStar);
    settings.Require("lockStar", lockStar);
    settings.Require("openCell", openCell);
    settings.Require("doneCell", doneCell);
    settings.Require("lockCell", lockCell);
    settings.Require("txtRound", txtRound);
    settings.Require("padlock", padlock);
}

void LevelSelectCtrl::Validate() const {
    // Init uses both without testing them.
    if (!Object().GetComponent<Button>() || !Object().GetComponent<SpriteRenderer>()) {
        throw ContentError("a round's cell needs a Button and a SpriteRenderer");
    }
}

void LevelSelectCtrl::Init(ScrollableAreaController& owner, const std::any& data, int index) {
    ScrollableCell::Init(owner, data, index);
    const int stars =
        LocRoundDataManager::Instance().GetRoundStar(LevelListCtrl::Instance->getGameMode(), index);
    // The first round is open even when the record has it locked, so that a world can be started.
    const bool open = stars != LocRoundDataManager::LOCKED || index == 0;

    // With 2 stars the counter passes 0 and 1 as earned and stops at 2, which leaves the third
    // star off.
    for (int shown = 0; const auto& star : {star1, star2, star3}) {
        star->sprite = !open ? lockStar : shown++ < stars ? onStar : offStar;
    }
    Object().GetComponent<SpriteRenderer>()->sprite = !open ? lockCell : stars > 0 ? doneCell : openCell;
    Object().name = fmt::format("round_{}", index + 1);
    padlock->SetActive(!open);
    txtRound->Object().SetActive(open);
    txtRound->text = std::to_string(index + 1);

    // A second listener would make one press start the round twice.
    if (!btnSelect_) {
        btnSelect_ = Object().GetComponent<Button>();
        btnSelect_->onClick.AddListener(*this, [this] { OnClickThis(); });
    }
    btnSelect_->interactable = open;
}

void LevelSelectCtrl::OnClickThis() {
    // The index is read at the press, not captured by the listener, which outlives a change of
    // round.
    GameManager::Instance().GoToGame(dataIndex);
}

}  // namespace varnock
