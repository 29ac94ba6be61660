#pragma once

#include <deque>

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "framework/game_types.h"
#include "services/ads/rewarded_video.h"

namespace varnock {

/// Announces what the profile gains, one thing at a time, in whichever scene. What arrives while a panel is
/// open waits for `ShowPoolTips`.
class TipShowGot : public Component {
public:
    enum class TipType { Item, Coin, Tick, Game, Bow };

    /// The panels for an archer or a bow, for coins or tickets, and for a world.
    Ref<GameObject> SkinGot, C_T_Got, Game_Got;
    Ref<SpriteRenderer> imgSkin, imt_ct, img_Game;
    Ref<Text> txt_NAME, txt_COUNT, txt_GameName;
    Ref<GameObject> newSkinAngle, btnToChangeSkin, btnAdX2;

    void Declare(Settings& settings) override;

    /// Shows the next gain that waits: coins, tickets, archers, bows, then worlds.
    void ShowPoolTips();
    /// Doubles the coins or tickets shown for a video, waiting a while for one if none is ready.
    void WatchAdX2();
    void GoToSkinPanel();
    void PlayGameNow();
    void SetDataOnGameNext() { GatherDataGameChooes(false); }
    void GatherDataGameChooes(bool isToPlay);

private:
    struct WaitingSkin {
        int id;
        bool isNew;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Keeps the gain for later if a panel is open, and answers whether it did.
    bool AddPool(TipType tipType, int des, bool isNew = false);
    void OnSkinGot(int id, bool isNewSkin);
    void OnBowGot(BowType type);
    void OnGameGot(GameMode gameMode);
    /// Coins or tickets.
    void OnBalanceGot(TipType tipType, int add, bool isX2Show);
    void ShowItem(TipType tipType, bool isNew);
    void PlayTipSound() const;
    void StartVideo();
    void OnRewardAdComplete();

    static inline Ref<TipShowGot> instance_;

    std::deque<WaitingSkin> itemPool_;
    std::deque<BowType> bowPool_;
    std::deque<GameMode> gamePool_;
    int coinPool_ = 0;
    int tickPool_ = 0;
    TipType curTipType_ = TipType::Item;
    int curAdd_ = 0;
    Mavo::RewardedVideo video_;
};

}  // namespace varnock
