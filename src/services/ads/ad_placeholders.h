#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/widgets/slider.h"

namespace varnock::Mavo {

/// Draws the ad kit's interstitial or rewarded video. Game time stands still behind it, as it would behind a
/// phone's ad.
class AdCard : public Component {
public:
    Ref<GameObject> card;
    Ref<Text> source;
    Ref<Text> countdown;
    Ref<Slider> progress;
    /// "{}" stands for the seconds left.
    std::string videoText;
    std::string interstitialText;

    void Declare(Settings& settings) override;
    void Close();

private:
    void Awake() override;
    void LateUpdate() override;
    void SetShown(bool shown);

    float timeScaleBefore_ = 1;
};

/// Draws the ad kit's banner. Its object lies in the logical space.
class AdBanner : public Component {
public:
    Ref<SpriteRenderer> strip;
    Ref<Text> source;

    void Declare(Settings& settings) override;
    /// There is no page behind a placeholder: the player is back at once.
    void Tap();

private:
    void LateUpdate() override;
};

}  // namespace varnock::Mavo
