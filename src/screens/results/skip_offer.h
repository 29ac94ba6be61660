#pragma once

#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"

namespace varnock {

/// The buttons and the deal of passing a round for the profile's coins or for a video. A component mixes it
/// in.
class SkipOffer {
public:
    static constexpr int useCoinSkip = 1000;

    Ref<Button> adsButton;
    Ref<Button> btnUseCoin;
    Ref<Button> btnClose;
    Ref<Text> txtNeedCoin;
    Ref<Text> txtHadCoin;
    /// Optional. It gets the trigger "Out" when the coins don't suffice.
    Ref<Animator> animator;

    virtual ~SkipOffer() = default;

protected:
    void DeclareOffer(Settings& settings);
    void ShowAmounts();
    /// `self` is the component that this is a part of.
    void SkipForVideo(const Entity& self);
    void SkipForCoins();
    /// What has been paid for.
    virtual void SkipRound() = 0;
};

}  // namespace varnock
