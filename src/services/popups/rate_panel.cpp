/*
 * Runs the star rating popup, from deciding whether to ask to storing the answer. ShowRateByScore
 * picks one of two hints, ShowIf notes which one is up, each star reports its click to ClickStar,
 * and SetRate saves the outcome. What was answered before is read from LocalData in Awake and kept
 * in memory from then on.
 */
#include "services/popups/rate_panel.h"

#include "engine/draw/text.h"
#include "framework/pref_keys.h"
#include "framework/project_setting.h"
#include "platform/phone/analytics.h"
#include "services/analytics/fire_analytices.h"
#include "services/storage/local_data.h"
#include "services/utilities.h"

namespace varnock::Mavo {
namespace {

using Helper::LocalData;

constexpr int ALL_STARS = 5;
constexpr int FIRST_HINT_SCORE = 20;
constexpr int NO_FIVE_HINT_SCORE = 80;
const Color GRAY{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void StarCtrl::Declare(Settings& settings) {
    settings.Require("imgSprits", imgSprits);
    settings.Require("idx", idx);
}

void StarCtrl::Validate() const {
    // SetLight indexes the two sprites with a bool, and Awake and SetLight use the components
    // unchecked, so all three are required here.
    if (imgSprits.size() != 2 || !Object().GetComponent<Button>() ||
        !Object().GetComponent<SpriteRenderer>()) {
        throw ContentError("a star needs two sprites, a SpriteRenderer and a Button");
    }
}

void StarCtrl::Awake() {
    // The panel lights stars by their place in its list, so idx has to equal that place, counted
    // from 0.
    Object().GetComponent<Button>()->onClick.AddListener(
        *this, [this] { Object().GetComponentInParent<RatePanel>()->ClickStar(idx); });
}

void StarCtrl::SetLight(bool isLight) {
    Object().GetComponent<SpriteRenderer>()->sprite = imgSprits[isLight];
}

RatePanel& RatePanel::Instance() {
    static Ref<RatePanel> instance;
    return FindOrMake(instance, TemplatesAsset::Get().RateTemplate);
}

void RatePanel::Declare(Settings& settings) {
    Popup::Declare(settings);
    settings.Require("btnRate", btnRate);
    settings.Require("stars", stars);
    settings.Operation("SetRate", this, &RatePanel::SetRate);
}

void RatePanel::Awake() {
    isHadFive_ = LocalData::GetData<bool>(Const::PrefKeys::FiveStarRate);
    RecordRateCount_ = LocalData::GetData<int>(Const::PrefKeys::HadStarRate);
}

void RatePanel::OnEnable() {
    Popup::OnEnable();
    // An index of -1 lights nothing, sets the count to 0 and disables the rate button, so each
    // opening starts without an answer.
    ClickStar(-1);
    FireAnalytices::Instance().ViewPoint("RatePanel_Open");
}

void RatePanel::ClickStar(int idx) {
    for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetLight(star <= idx);
    // An idx of 2 lights stars 0, 1 and 2 and gives a count of 3.
    starCount_ = idx + 1;
    btnRate->interactable = idx >= 0;
    btnRate->Object().GetComponentInChildren<Text>()->color = btnRate->interactable ? WHITE : GRAY;
}

void RatePanel::SetRate() {
    if (starCount_ >= ALL_STARS) {
        Utilities::RateApp();
        isHadFive_ = true;
        LocalData::SaveData(Const::PrefKeys::FiveStarRate, true);
    }
    // Only a hint moves the record: 1 after the first hint, 2 after the later one. A panel opened
    // through Show leaves it as it was. This has to come before Close, because OnDisable resets
    // rateType_.
    if (rateType_ != RateType::Defult) {
        RecordRateCount_ = static_cast<int>(rateType_);
        LocalData::SaveData(Const::PrefKeys::HadStarRate, RecordRateCount_);
    }
    platform::GameEvents::Event("StarRate", std::to_string(starCount_));
    FireAnalytices::Instance().ViewPoint(fmt::format("Rate {}", starCount_));
    Close();
    OnRateComplete();
}

bool RatePanel::ShowRateByScore(int score) {
    if (score < FIRST_HINT_SCORE) return false;
    // A score of 19 asks nothing, 20 to 79 tries the first hint, and 80 or more tries the later
    // one.
    return score >= NO_FIVE_HINT_SCORE ? Instance().Show_WhenNoFive() : Instance().HintOnceShow();
}

bool RatePanel::Show_WhenNoFive() {
    // Someone who reaches the later hint without answering the first counts as past it, so
    // HintOnceShow stays quiet from now on. The change is in memory only; SetRate saves 2 once
    // this hint is answered.
    if (RecordRateCount_ == 0) RecordRateCount_ = 1;
    return ShowIf(!isHadFive_ && RecordRateCount_ == 1, RateType::NoFiveHint);
}

bool RatePanel::ShowIf(bool show, RateType type) {
    if (show) rateType_ = type;
    // Also hides a panel that Instance has just made and shown, when there is nothing to ask.
    Object().SetActive(show);
    return show;
}

}  // namespace varnock::Mavo
