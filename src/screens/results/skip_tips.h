#pragma once

#include "screens/results/skip_offer.h"

namespace varnock {

/// Offers to pass the round for coins or for a video, over the field or over the lose screen.
class SkipTips : public Component, public SkipOffer {
public:
    /// Shows the popup in `slot`, which is first made under `container` if there is none.
    static void ShowIn(GameObject& container, Ref<SkipTips>& slot);

    void Declare(Settings& settings) override;

    void Show();
    void Close();

private:
    void Awake() override;
    void Update() override;

    void SkipRound() override;
};

}  // namespace varnock
