#pragma once

#include "screens/results/result_state.h"
#include "screens/results/settle_ctrl.h"

namespace varnock {

/// The screen after a won or skipped round. It records the stars and pays for them.
class WinState : public ResultState {
public:
    Ref<Button> btnNext;
    Ref<GameObject> btnsRoot;
    /// The confetti.
    Ref<GameObject> particle;
    Ref<SettleCtrl> settleCtrl;
    Ref<Text> txtDialog;

    /// Pushes the screen and gives it the round's result.
    static void Show(int star, int round, int score);

    void Declare(Settings& settings) override;
    void Init() override;
    /// Once, right after the push.
    void InitData(int star, int round, int score);

    /// After a world's last round this leads to the menu.
    void OnNextTouch();
    /// Lays the message lines over the panel. For a template that wants them.
    void ResolveMessages();

private:
    void OnDisable() override { particle->SetActive(false); }

    void OnShowComplete();

    int starCount_ = 0;
    int coinGet_ = 0;
};

}  // namespace varnock
