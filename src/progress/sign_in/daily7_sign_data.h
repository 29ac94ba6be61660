#pragma once

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "platform/codecs/json_fwd.h"

namespace varnock {

using Weekday = std::chrono::weekday;

Weekday WeekdayOf(DateTime time);
/// In English, such as "Monday".
std::string_view WeekdayName(Weekday day);

/// One week of sign-ins. It is stored as JSON with these names, in this order.
struct Daily7SignData {
    enum class DayState { Open, Signed, Missed };

    /// The counts of signs that earn a reward.
    static constexpr std::array MILESTONES{3, 5, 7};

    DayState& StateOf(Weekday day) { return DayOfWeekState[day.c_encoding()]; }
    DayState StateOf(Weekday day) const { return DayOfWeekState[day.c_encoding()]; }

    /// Sunday first.
    std::array<DayState, 7> DayOfWeekState{};
    /// When the record was made, as the wall clock showed it then. The record is of that date's week.
    DateTime LasetReFreshTime;
    /// Milestones reached and not yet claimed.
    std::vector<int> TotalSignReward;
    /// Days on which a video added a sign.
    std::vector<Weekday> HadAddSignDays;
    int TotalSignDays = 0;
};

void to_json(Json& json, const Daily7SignData& record);
/// Throws for a damaged record.
void from_json(const Json& json, Daily7SignData& record);

}  // namespace varnock
