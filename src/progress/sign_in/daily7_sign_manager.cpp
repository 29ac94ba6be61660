/*
 * Holds the week's sign-in record in memory, backed by local storage. Access goes through
 * Refreshed, which loads the record, replaces it when the week has changed and marks missed days,
 * so callers needn't watch the calendar. Signs of both kinds are counted by CountSign, which
 * queues milestones for claiming.
 */
#include "progress/sign_in/daily7_sign_manager.h"

#include <algorithm>

#include "framework/saturating.h"
#include "progress/red_point_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/storage/local_data.h"

namespace varnock {
namespace {

using DayState = Daily7SignData::DayState;
using Mavo::Helper::LocalData;

constexpr int DAYS_IN_WEEK = 7;

Weekday Today() {
    return WeekdayOf(Calendar::Now());
}

std::chrono::local_days MondayOf(DateTime time) {
    // The weekday difference runs from 0 to 6, so Sunday goes back six days to the Monday before
    // it.
    return std::chrono::floor<std::chrono::days>(time) - (WeekdayOf(time) - std::chrono::Monday);
}

}  // namespace

bool Daily7SignManager::IsInSameWeek(DateTime start, DateTime end) {
    return MondayOf(start) == MondayOf(end);
}

int Daily7SignManager::CampareWeekDayToDayNow(Weekday dayOfWeek) {
    // On a Wednesday, Friday gives 5 - 3 = 2, clamped to 1.
    return std::clamp(ConverWeek(dayOfWeek) - ConverWeek(Today()), -1, 1);
}

Daily7SignData& Daily7SignManager::Refreshed() {
    if (!record_) record_ = LocalData::GetData<std::optional<Daily7SignData>>(locKey);
    const DateTime now = Calendar::Now();
    // The first test keeps the second from reading an empty record.
    const bool isNew = !record_ || !IsInSameWeek(record_->LasetReFreshTime, now);
    if (isNew) record_ = Daily7SignData{.LasetReFreshTime = now};

    // Stops before today, which can still be signed; on a Monday it does nothing. A record first
    // made on a Thursday gets Monday to Wednesday marked as missed. These marks follow from the
    // date, so they alone cause no save.
    for (Weekday day = std::chrono::Monday; day != WeekdayOf(now); ++day) {
        if (record_->StateOf(day) == DayState::Open) record_->StateOf(day) = DayState::Missed;
    }
    if (isNew) Save();
    return *record_;
}

void Daily7SignManager::Save() {
    LocalData::SaveData(locKey, record_);
}

void Daily7SignManager::CheckWeekDataRefresh() {
    Refreshed();
    ActOnSignRedStateChange(isTodayNeedToSign());
}

bool Daily7SignManager::isTodayNeedToSign() {
    return WholeGameCtrl::Instance().isForTest || Refreshed().StateOf(Today()) == DayState::Open;
}

// Uses record_ directly, so the caller must have gone through Refreshed first. The third sign puts
// 3 on the list, the fourth adds nothing.
void Daily7SignManager::CountSign() {
    const int signs = AddSaturating(record_->TotalSignDays, 1);
    if (std::ranges::count(Daily7SignData::MILESTONES, signs) > 0 &&
        std::ranges::count(record_->TotalSignReward, signs) == 0) {
        record_->TotalSignReward.push_back(signs);
    }
}

void Daily7SignManager::SignToDay() {
    if (!isTodayNeedToSign()) return;
    Refreshed().StateOf(Today()) = DayState::Signed;
    CountSign();
    Save();
    ActOnSignRedStateChange(false);
    RedPointManager::Instance().SetRedPointState(RedPointType::DailyCheckin, false);
}

bool Daily7SignManager::isCanSignAddDay() {
    const Daily7SignData& record = Refreshed();
    return record.TotalSignDays < DAYS_IN_WEEK && std::ranges::count(record.HadAddSignDays, Today()) == 0;
}

void Daily7SignManager::SignAddDay() {
    if (!isCanSignAddDay()) return;
    CountSign();
    record_->HadAddSignDays.push_back(Today());
    Save();
}

void Daily7SignManager::GetTotalSignReward(int totalDay) {
    // Writes to storage only if the milestone was really on the list.
    if (std::erase(Refreshed().TotalSignReward, totalDay) > 0) Save();
}

}  // namespace varnock
