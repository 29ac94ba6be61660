#pragma once

#include "screens/results/result_state.h"

namespace varnock {

class SkipTips;

/// The screen after a lost round.
class LoseState : public ResultState {
public:
    /// The lose screen that is up, if any.
    static inline Ref<LoseState> g_instance;

    Ref<Button> btnSkip;

    /// Pushes the screen and gives it the round's result.
    static void Show(int star, int round, int score);

    void Declare(Settings& settings) override;
    void Init() override;
    /// Once, right after the push.
    void InitData(int star, int round, int score);
    void UpdateLogic(float dt) override;
    void OnAndroidBackTouch() override;

    void ShowSkip();
    /// Passes the round without stars and changes to the win screen.
    void SKip();
    /// Leaves for the screen that unlocks a random skin.
    void GoUnlockNewSkin();

    void ShowRateWindow();
    void OnLeaderboardTouch();
    void OnMainMenuTransitionComplete();

private:
    Ref<SkipTips> skipTrans_;
    /// Holds the screen until a new hat has been announced.
    float lockTime_ = 0;
};

}  // namespace varnock
