#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "services/popups/popup.h"

namespace varnock::Mavo {

/// One star of the rate-us panel.
class StarCtrl : public Component {
public:
    /// Unlit and lit.
    std::vector<Sprite> imgSprits;
    int idx = 0;

    void Declare(Settings& settings) override;
    void Validate() const override;
    void SetLight(bool isLight);

private:
    void Awake() override;
    void OnEnable() override { SetLight(false); }
};

/// Asks for one to five stars. Five lead to the store page.
class RatePanel : public Popup {
public:
    enum class RateType { Defult, FirstHint, NoFiveHint };

    static inline Signal<> OnRateComplete;

    Ref<Button> btnRate;
    std::vector<Ref<StarCtrl>> stars;

    /// Made, and shown, when the scene has none.
    static RatePanel& Instance();

    void Declare(Settings& settings) override;

    void Show() { ShowIf(true, RateType::Defult); }
    /// Lights the stars up to that one.
    void ClickStar(int idx);
    void SetRate();

    // These ask only players who have not answered yet, and tell whether they did.
    static bool ShowRateByScore(int score);
    bool Show_WhenNoFive();
    bool HintOnceShow() { return ShowIf(RecordRateCount_ == 0, RateType::FirstHint); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { rateType_ = RateType::Defult; }

    bool ShowIf(bool show, RateType type);

    bool isHadFive_ = false;
    /// The number of the `RateType` that was last answered.
    int RecordRateCount_ = 0;
    RateType rateType_ = RateType::Defult;
    int starCount_ = 0;
};

}  // namespace varnock::Mavo
