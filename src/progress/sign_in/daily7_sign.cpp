/*
 * Draws the week's sign-ins and pays coins and milestone prizes for them. The state of the week
 * lives in Daily7SignManager; the panel asks for it anew at each redraw and keeps just the last
 * coin amount, for doubling. A press on a sign button has the manager record the sign first, then
 * pays the coins, which also redraws the panel, and then reports the event. Signing by video does
 * the same from the video's callback.
 */
#include "progress/sign_in/daily7_sign.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "framework/text/localisation.h"
#include "progress/sign_in/daily7_sign_manager.h"
#include "progress/sign_in/milestone_reward.h"
#include "services/analytics/common_gather_data.h"
#include "services/audio/audio_controller.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

constexpr int DAY_CELLS = 7;
constexpr int LEAST_DAILY_COINS = 100;
constexpr int MOST_DAILY_COINS = 199;
constexpr float PROGRESS_BAR_TIME = 0.5f;

Daily7SignManager& Week() {
    return Daily7SignManager::Instance();
}

// A milestone is in this list from the moment it is reached until it is claimed.
bool IsToClaim(int milestone) {
    return std::ranges::count(Week().Data().TotalSignReward, milestone) > 0;
}

void ReportCheckIn(const std::string& totalKey) {
    const Daily7SignData& record = Week().Data();
    CommonGatherData::SetEvent(
        "Check_In", {"day_of_week", totalKey},
        {std::string(WeekdayName(WeekdayOf(record.LasetReFreshTime))), std::to_string(record.TotalSignDays)});
}

}  // namespace

void Daily7Sign::Declare(Settings& settings) {
    settings.Require("DaysParent", DaysParent);
    settings.Require("icoStateSps", icoStateSps);
    settings.Require("bgStateSprites", bgStateSprites);
    settings.Require("GetTips", GetTips);
    settings.Require("txtRewardCoinCount", txtRewardCoinCount);
    settings.Require("txtTotalSignDays", txtTotalSignDays);
    settings.Require("btnDouble", btnDouble);
    settings.Require("btnSign", btnSign);
    settings.Require("btnSignAddDay", btnSignAddDay);
    settings.Require("totalSignReward", totalSignReward);
    settings.Require("processSignSlider", processSignSlider);
    settings.Require("sliderFill", sliderFill);
    settings.Operation("SignToday", this, &Daily7Sign::SignToday);
    settings.Operation("SignAddDay", this, &Daily7Sign::SignAddDay);
    settings.Operation("GetDoubleByViode", this, &Daily7Sign::GetDoubleByViode);
}

// The drawing methods index these lists and children by day, state and milestone without further
// checks of their own, so wrong counts are refused here.
void Daily7Sign::Validate() const {
    if (DaysParent->ChildCount() != DAY_CELLS || icoStateSps.size() != 3 || bgStateSprites.size() != 2 ||
        totalSignReward.size() != Daily7SignData::MILESTONES.size()) {
        throw ContentError("the sign-in panel needs 7 days, 3 icons, 2 backgrounds and 3 milestones");
    }
}

void Daily7Sign::Awake() {
    for (std::size_t index = 0; index < totalSignReward.size(); ++index) {
        // `index` is captured by value, which ties each button to its own milestone: the second
        // one claims 5.
        totalSignReward[index]->onClick.AddListener(
            *this, [this, index] { GetTotalSignReward(Daily7SignData::MILESTONES[index]); });
    }
}

void Daily7Sign::OnEnable() {
    // The notice may still be showing from the last time the panel was open.
    GetTips->SetActive(false);
    RefreshUI(false);
}

void Daily7Sign::RefreshUI(bool isAfterSign) {
    ShowDays();
    btnSign->interactable = Week().isTodayNeedToSign();
    btnSign->Object().GetComponent<Animator>()->SetBool("Due", btnSign->interactable);
    btnSignAddDay->Object().SetActive(Week().isCanSignAddDay());
    ShowProgress(isAfterSign);
    ShowMilestones();
}

void Daily7Sign::ShowDays() {
    for (int index = 0; index < DAY_CELLS; ++index) {
        // Weekday arithmetic wraps round, so index 0 is Monday and index 6 is Sunday.
        const Weekday day = std::chrono::Monday + std::chrono::days(index);
        const Daily7SignData::DayState state = Week().Data().StateOf(day);
        const GameObject& cell = DaysParent->Child(index);
        cell.GetComponent<SpriteRenderer>()->sprite =
            bgStateSprites[state == Daily7SignData::DayState::Missed ? 1 : 0];
        cell.Child(0).SetActive(Daily7SignManager::CampareWeekDayToDayNow(day) == 0);
        // The state's number is the index of its icon: Open 0, Signed 1, Missed 2.
        cell.Child(1).GetComponent<SpriteRenderer>()->sprite =
            icoStateSps.at(static_cast<std::size_t>(state));
    }
}

void Daily7Sign::ShowProgress(bool isAfterSign) {
    const int total = Week().Data().TotalSignDays;
    sliderFill->SetActive(total != 0);
    // An earlier filling may still be running; two at once would both write the bar's value.
    Tween::KillAll(*processSignSlider);
    Tween& filling =
        Tween::Value(*processSignSlider, processSignSlider->value, static_cast<float>(total),
                     PROGRESS_BAR_TIME, [bar = processSignSlider](float value) { bar->value = value; });
    // The label changes when the bar arrives, not when it sets off. `total` is captured by value,
    // so it shows the count that this filling was started for.
    filling.OnComplete(*this,
                       [this, total] { txtTotalSignDays->text = Localisation::Format("check_day", total); });
    // Only a refresh that follows a sign lets the bar run; opening the panel or claiming a
    // milestone ends the filling at once.
    if (!isAfterSign) filling.Finish();
}

void Daily7Sign::ShowMilestones() {
    for (std::size_t index = 0; index < totalSignReward.size(); ++index) {
        const int milestone = Daily7SignData::MILESTONES[index];
        Button& gift = *totalSignReward[index];
        gift.interactable = IsToClaim(milestone);
        // A milestone that is reached but no longer waiting must have been claimed. With 5 signs
        // and only 5 waiting, 3 is claimed, 5 can be claimed and 7 is neither.
        const bool claimed = !gift.interactable && Week().Data().TotalSignDays >= milestone;
        // Alpha hides the button's own sprite and leaves its children visible, so the claimed mark
        // can take its place.
        gift.Object().GetComponent<SpriteRenderer>()->color.a = claimed ? 0 : 1;
        gift.Object().Child(0).SetActive(claimed);
        gift.Object().Child(1).SetActive(gift.interactable);
    }
}

void Daily7Sign::SignToday() {
    if (!Week().isTodayNeedToSign()) return;
    // The sign is recorded before the reward, because GetDailyReward redraws the panel and has to
    // find the day signed.
    Week().SignToDay();
    GetDailyReward();
    ReportCheckIn("total_sign");
}

void Daily7Sign::SignAddDay() {
    if (!Week().isCanSignAddDay()) return;
    // Nothing is signed or paid until the callback runs, so a press alone changes no state.
    video_.Show(*this, AdPlacement::Skin, [this] {
        Week().SignAddDay();
        GetDailyReward();
        ReportCheckIn("total_sign_add_sign");
    });
}

void Daily7Sign::GetDailyReward() {
    // The upper bound is exclusive, hence the + 1, which lets 199 come up. The amount is kept in
    // the member because GetDoubleByViode pays it a second time.
    lastGetCoinCount_ = Random::Range(LEAST_DAILY_COINS, MOST_DAILY_COINS + 1);
    txtRewardCoinCount->text = fmt::format("×{}", lastGetCoinCount_);
    Mavo::UserData::Instance().AddCoins(lastGetCoinCount_, false, false);
    GetTips->SetActive(true);
    RefreshUI(true);
    // Set on each reward, which also brings the button back after an earlier doubling hid it.
    btnDouble->Object().SetActive(Mavo::RewardedVideo::IsReady());
    Mavo::AudioController::Play(ProjectSetting::Get().sign);
    Mavo::AudioController::Play(ProjectSetting::Get().Coin);
}

void Daily7Sign::GetDoubleByViode() {
    const bool started = video_.Show(*this, AdPlacement::Skin, [this] {
        // The first half was paid with the daily reward, so only the same amount is added again:
        // after 150 coins the text shows ×300 and 150 more are paid.
        txtRewardCoinCount->text = fmt::format("×{}", 2 * lastGetCoinCount_);
        Mavo::UserData::Instance().AddCoins(lastGetCoinCount_, false, false);
    });
    // Hidden as soon as a video starts, so one reward is not doubled twice. If none starts, the
    // button stays for another try.
    if (started) btnDouble->Object().SetActive(false);
}

void Daily7Sign::GetTotalSignReward(int totalDay) {
    // The manager takes a paid milestone off the list, so a second press finds nothing to claim
    // and just redraws.
    if (IsToClaim(totalDay)) {
        PayMilestoneReward(totalDay);
        Week().GetTotalSignReward(totalDay);
    }
    RefreshUI(false);
}

}  // namespace varnock
