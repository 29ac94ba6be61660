#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/draw/sprite.h"
#include "engine/templates/asset.h"
#include "engine/widgets/canvas.h"
#include "framework/game_types.h"

namespace varnock {

struct LevelsData;
struct ProjectSetting;
struct ShopCfgSCriptable;
struct TemplatesAsset;
struct ThemeStyleData;

/// The root object: it outlives the scenes and holds the configuration that every layer reads.
class WholeGameCtrl : public Component {
public:
    static inline GameMode curGameMode = GameMode::FOREST;
    static inline int curRound = 0;
    /// The number of started 24-hour periods since the first run.
    static inline int totalLoginDay = 0;
    static inline Signal<bool> OnPauseStateChanged;
    /// Raised by `LoadScene`, just before the load.
    static inline Signal<> OnSceneChanged;

    Ref<Canvas> frontCanvas;
    Asset<TemplatesAsset> templatesAsset;
    Asset<ProjectSetting> projectSetting;
    Asset<LevelsData> levelsData;
    Asset<ThemeStyleData> themeStyleData;
    Asset<ShopCfgSCriptable> shopCfg;

    // Switches for testing.
    bool isOpenAllLock = false;
    bool isForTest = false;
    int characterId = 0;
    BowType TestBowType = BowType::bow_1;

    /// Makes the root object, and logs an error, if no scene has brought one.
    static WholeGameCtrl& Instance();
    static bool Exists() { return static_cast<bool>(instance_); }
    static void LoadScene(std::string sceneName);

    void Declare(Settings& settings) override;

    /// Where dialogs go: in front of every screen.
    GameObject& GetUIRoot() const { return frontCanvas->Object(); }
    // A picture for that many coins or tickets; empty when none is configured.
    Sprite GetCoinSprite(int amount) const;
    Sprite GetTickSprite(int amount) const;

private:
    void Awake() override;
    void Start() override;
    void OnAppPause(bool paused) override { OnPauseStateChanged(paused); }

    static void RecordeLoginDay();
    Sprite BalanceSprite(std::size_t index) const;

    static inline Ref<WholeGameCtrl> instance_;
    static inline bool isNeedFirstInit_ = true;
};

}  // namespace varnock
