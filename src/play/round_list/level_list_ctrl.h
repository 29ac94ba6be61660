#pragma once

#include <string>

#include "engine/draw/text.h"
#include "framework/game_types.h"
#include "framework/ui/scrollable_area_controller.h"

namespace varnock {

/// The panel that lists a world's rounds.
class LevelListCtrl : public Component {
public:
    static inline Ref<LevelListCtrl> Instance;

    Ref<ScrollableAreaController> scrollView;
    Ref<Text> txtCurModeStars;

    /// The stars earned in a world against those it offers, such as "12/540".
    static std::string StarTally(GameMode mode);

    void Declare(Settings& settings) override;

    /// Lists that world, and makes it the one being played. The panel must be shown.
    void InitGameMode(GameMode mode);
    GameMode getGameMode() const { return gameMode_; }

private:
    void Awake() override { Instance = this; }

    // Not a world, so that whichever is opened first counts as a change.
    GameMode gameMode_ = GameMode::CHALLENGE;
};

/// Remembers, beside the list, the world that its panel first showed.
class LevelListScrollCtrl : public Component {
public:
    GameMode gameMode = GameMode::FOREST;
    Ref<LevelListCtrl> levelListPanel;

    void Declare(Settings& settings) override;

private:
    void Start() override { gameMode = levelListPanel->getGameMode(); }
};

}  // namespace varnock
