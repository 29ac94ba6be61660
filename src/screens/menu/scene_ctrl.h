#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "framework/game_types.h"

namespace varnock {

/// A world's card. An open world shows its stars and leads to its rounds; a locked one shows what it costs.
class SceneCtrl : public Component {
public:
    static constexpr char pfKey_UnlockAniPlay[] = "UNLOCK_ANI_KEY_{0}";

    /// The number in the title.
    int sceneIndex = 1;
    GameMode gameMode = GameMode::FOREST;
    Ref<Text> titleText;
    /// Its parent is the badge that an open world shows.
    Ref<Text> levelText;
    Ref<SpriteRenderer> coverImage;
    /// A locked world's plate, with a text below it.
    Ref<SpriteRenderer> plane;
    Ref<GameObject> sceneChoosePanel, levelListPanel;
    Ref<Animator> lockAni;

    void Declare(Settings& settings) override;
    void Validate() const override;

    void StartScenes();
    void BackScenesList();

private:
    void OnEnable() override;

    void ShowLocked();
    void ShowOpen();
    void OpenLock();

    bool isUnlock_ = false;
};

}  // namespace varnock
