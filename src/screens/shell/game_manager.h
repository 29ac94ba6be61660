#pragma once

#include <functional>
#include <map>

#include "engine/core/singleton.h"
#include "framework/game_types.h"

namespace varnock {

/// Switches between the menu scene and the play scene.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr const char* MainSceneName = "MainScene";
    static constexpr const char* GameSceneName = "Game";
    /// The stars, counted over all worlds, that open a world.
    static inline const std::map<GameMode, int> GameLockCfg = {{GameMode::DESERT, 200},
                                                               {GameMode::NIGHT, 400}};

    GameManager();

    /// Plays that round of the current world.
    void GoToGame(int round);
    /// `onLoaded` runs once, when the menu's objects exist and before their first frame.
    void BackMain(std::function<void()> onLoaded = {});

private:
    std::function<void()> actOnLoaded_;
};

}  // namespace varnock
