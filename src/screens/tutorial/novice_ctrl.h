#pragma once

#include "engine/scene/game_object.h"

namespace varnock {

class ArrowController;

/// Shows a beginner how to draw the bow, in the game's first round. It hides while the player aims, returns
/// after a shot that achieved nothing, and stays away once one has.
class NoviceCtrl : public Component {
public:
    /// Empty outside the play scene.
    static inline Ref<NoviceCtrl> Instance;

    /// What it shows.
    Ref<GameObject> picture;

    void Declare(Settings& settings) override;
    /// For every shot.
    void SetLinkArrow(ArrowController& arc);

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool isSucceeded_ = false;
};

}  // namespace varnock
