#pragma once

#include <memory>

#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "services/audio/audio_case.h"

namespace varnock {

/// The panel that is open over the title screen.
enum class MainUIState { Default, SceneSelect, Shop, Setting, Sign };

/// The title screen: opens its four panels, dims the screen behind them and plays the menu's music.
class Main : public Component {
public:
    /// Empty outside the menu scene.
    static inline Ref<Main> Instance;
    /// Set it while the menu loads to have the menu open on that panel.
    static inline MainUIState curUIState = MainUIState::Default;

    Ref<GameObject> scenesChoosePanel, settingPanel, shopPanel, signPanel;
    Ref<SpriteRenderer> maskPanel;

    void Declare(Settings& settings) override;
    void Validate() const override;

    void SetUIState(MainUIState state);
    void StartScenesChoose() { SetUIState(MainUIState::SceneSelect); }
    void ShowShop() { SetUIState(MainUIState::Shop); }
    void StartSetting() { SetUIState(MainUIState::Setting); }
    void ShowSignPanel() { SetUIState(MainUIState::Sign); }
    void Back() { SetUIState(MainUIState::Default); }
    // These also take the place of a panel that is open.
    void ShowShopPanelNow() { SwapTo(MainUIState::Shop); }
    void ShowSceneSlectPanel() { SwapTo(MainUIState::SceneSelect); }
    /// The end of the closing animation.
    void PauseAnim();

    /// Signs in to the online-games service first, if need be.
    void ShowRankingBoard();
    void ShowShare();

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;
    void OnDisable() override { curUIState = MainUIState::Default; }
    void OnDestroy() override;

    void StartMusic();
    /// Empty for `Default`.
    Ref<GameObject> PanelOf(MainUIState state) const;
    void SwapTo(MainUIState state);
    void HidePanels();

    Ref<Animator> animator_;
    std::shared_ptr<Mavo::AudioCase> musicCase_;
};

}  // namespace varnock
