#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace varnock {

/// A level template may carry it. The play state does all the loading of levels, so it has little to do.
class LevelLoader : public Component {
public:
    void Reload(bool /*isLost*/) {}
    void LoadeNext() {}
    void LoadNextTaskIdx() {}
    void LoadScene(int /*index*/) {}
    void OpenLast(int /*type*/) {}
    void OpenBrickGame() {}

    static std::string GetLevelName(int levelID) { return "lv " + std::to_string(levelID); }
    static void LoadScene(std::string name, bool isMainGame) {
        if (!isMainGame) Scene::Load(std::move(name));
    }
};

}  // namespace varnock
