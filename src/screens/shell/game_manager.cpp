/*
 * Loads the play or menu scene, keeping the chosen round or a callback across the load.
 */
#include "screens/shell/game_manager.h"

#include "engine/scene/scene.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {

GameManager::GameManager() {
    Scene::loaded.Connect([this](const std::string& scene) {
        // Emptied before it is called, so later loads of the menu don't repeat it.
        if (scene == MainSceneName && actOnLoaded_) std::exchange(actOnLoaded_, {})();
    });
}

void GameManager::GoToGame(int round) {
    WholeGameCtrl::curRound = round;
    Scene::Load(GameSceneName);
}

void GameManager::BackMain(std::function<void()> onLoaded) {
    actOnLoaded_ = std::move(onLoaded);
    Scene::Load(MainSceneName);
}

}  // namespace varnock
