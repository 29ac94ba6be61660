#pragma once

#include <functional>

#include "framework/buttons/up_down_buttons.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// Offers to go on with a failed run, for as long as its countdown lasts.
class ContinueOfferState : public ZoGameState {
public:
    Ref<ZoButtonUpDownIcon> buttonVideo;
    Ref<ZoButtonUpDownIcon> buttonClose;
    Ref<Text> timerLabel;
    /// Seconds left.
    float timerValue = 7;

    void Declare(Settings& settings) override;
    void Init() override;
    void UpdateLogic(float dt) override;
    void OnAndroidBackTouch() override { GiveUp(); }

    /// Exactly one of them is called, when the screen has been popped.
    void SetCallBack(std::function<void()> onContinue, std::function<void()> onGiveUp);

protected:
    /// Counts the continue at once, in the step that paid for it, so that the save file never holds the one
    /// without the other.
    void Continue();

private:
    void GiveUp() { CloseWith(loseCallback_); }
    void OnVideoTouch();
    void CloseWith(std::function<void()> action);
    void ShowTimer();

    std::function<void()> adsCallback_;
    std::function<void()> loseCallback_;
    bool hidding_ = false;
};

/// For a video.
class ContinueForAdsState : public ContinueOfferState {};

/// For the progress record's coins, or for a video when they do not suffice.
class ContinueForStarsState : public ContinueOfferState {
public:
    Ref<ZoButtonUpDownIcon> buttonStars;
    Ref<Text> starsAmount;

    /// Of a run's first, second, ... continue.
    static int Price(int continueCount);

    void Declare(Settings& settings) override;
    void Init() override;
};

}  // namespace varnock
