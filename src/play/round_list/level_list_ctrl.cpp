/*
 * Fills the panel with one entry for each round of a world and writes the world's star tally.
 */
#include "play/round_list/level_list_ctrl.h"

#include "engine/templates/settings.h"
#include "play/levels/levels_data.h"
#include "play/loc_round_data_manager.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {

std::string LevelListCtrl::StarTally(GameMode mode) {
    const LocRoundDataManager& record = LocRoundDataManager::Instance();
    return fmt::format("{}/{}", record.GetAllUnLockStarCount(mode), record.GetAllStarCount(mode));
}

void LevelListCtrl::Declare(Settings& settings) {
    settings.Require("scrollView", scrollView);
    settings.Require("txtCurModeStars", txtCurModeStars);
}

void LevelListCtrl::InitGameMode(GameMode mode) {
    // The exchange yields the world listed before, so opening the same one again reports no
    // change. The new world must be stored before the list is filled, because the cells ask this
    // panel for it when they look up their stars.
    const bool changed = std::exchange(gameMode_, mode) != mode;
    WholeGameCtrl::curGameMode = mode;
    std::vector<std::any> rounds;
    const ChapterInfo& world = WholeGameCtrl::Instance().levelsData->GetChapterInfo(mode);
    // An entry carries just its round number, counted from 0.
    for (int round = 0; round < world.RoundCount(); ++round) rounds.emplace_back(round);
    scrollView->InitializeWithData(std::move(rounds), changed);
    txtCurModeStars->text = StarTally(mode);
}

void LevelListScrollCtrl::Declare(Settings& settings) {
    settings.Require("levelListPanel", levelListPanel);
}

}  // namespace varnock
