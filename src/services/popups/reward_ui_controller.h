#pragma once

#include "engine/draw/text.h"
#include "engine/motion/animator.h"

namespace varnock::Mavo {

/// Opens a gift of coins, counts them up, offers to double them for a video and pays them when it is closed.
class RewardUIController : public Component {
public:
    Ref<GameObject> animatedGiftBox;
    Ref<GameObject> congratsText;
    Ref<GameObject> sunburst;
    /// Has the trigger "Reward".
    Ref<Animator> reward;
    Ref<Text> rewardText;
    /// The button that doubles.
    Ref<GameObject> adx2;
    /// The button that closes, shown only while that is allowed.
    Ref<GameObject> collect;

    void Declare(Settings& settings) override;

    /// Shows the popup. During an animation it only changes what will be paid.
    void Reward(int rewardValue);
    void ClickPlayAdTo2();
    /// Pays and hides. Refused, with false, during an animation or a video.
    bool Close();

private:
    void OnDisable() override;
    void LateUpdate() override { collect->SetActive(!isRewarding_); }

    Routine OpenGift(int rewardValue);
    Routine CountDouble();
    void ShowCount(int count);
    void OnPlayAdSuccess();
    void Skip();
    void EndVideo();

    int getValue_ = 0;
    bool isRewarding_ = false;
    bool isplaying_ = false;
};

}  // namespace varnock::Mavo
