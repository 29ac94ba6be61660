#pragma once

#include <vector>

#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "services/ads/rewarded_video.h"

namespace varnock {

/// The sign-in panel: shows the week and pays its rewards.
class Daily7Sign : public Component {
public:
    /// Holds the seven cells, Monday first. A cell's first child is today's highlight, its second the icon.
    Ref<GameObject> DaysParent;
    /// Open, signed, missed.
    std::vector<Sprite> icoStateSps;
    /// Open or signed, missed.
    std::vector<Sprite> bgStateSprites;
    /// The notice of the day's coins.
    Ref<GameObject> GetTips;
    Ref<Text> txtRewardCoinCount, txtTotalSignDays;
    Ref<Button> btnDouble, btnSign, btnSignAddDay;
    /// One for each milestone. Its first child is the mark of a claimed one, its second that of one to claim.
    std::vector<Ref<Button>> totalSignReward;
    Ref<Slider> processSignSlider;
    Ref<GameObject> sliderFill;

    void Declare(Settings& settings) override;
    void Validate() const override;

    void SignToday();
    /// Adds a sign for a video.
    void SignAddDay();
    void GetDoubleByViode();
    /// Pays the milestone of that many signs, if it waits to be claimed.
    void GetTotalSignReward(int totalDay);

private:
    void Awake() override;
    void OnEnable() override;

    void RefreshUI(bool isAfterSign);
    void ShowDays();
    void ShowProgress(bool isAfterSign);
    void ShowMilestones();
    void GetDailyReward();

    int lastGetCoinCount_ = 0;
    Mavo::RewardedVideo video_;
};

}  // namespace varnock
