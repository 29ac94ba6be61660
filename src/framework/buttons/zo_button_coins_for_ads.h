#pragma once

#include "framework/buttons/up_down_buttons.h"

namespace varnock {

/// Counts down to the next video reward, then shows its icon and fires once.
class ZoButtonCoinsForAds : public ZoButtonUpDownIcon {
public:
    Ref<Text> timer;

    void Declare(Settings& settings) override;
    void Validate() const override;
    void Init() override;
    void ForceUpdate(float dt) override { CheckTimer(dt); }

    void CheckTimer(float dt);

private:
    void OnReleasedInside() override;
    void ShowCoinsForAdsHideTimer();

    bool revealBegun_ = false;
};

}  // namespace varnock
