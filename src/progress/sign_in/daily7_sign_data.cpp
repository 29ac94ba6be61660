/*
 * Converts the week's record to and from JSON and gives the weekday helpers that go with it.
 * Reading checks each member as it goes and throws std::invalid_argument at the first that is
 * absent or out of range, by which time earlier members have already been written to the record.
 */
#include "progress/sign_in/daily7_sign_data.h"

#include <algorithm>

#include "platform/codecs/dates.h"
#include "platform/codecs/json.h"

namespace varnock {
namespace {

using DayState = Daily7SignData::DayState;

// Indexed by c_encoding, where Sunday is 0, the same order as DayOfWeekState. The names are also
// the JSON keys.
constexpr std::array<const char*, 7> DAY_NAMES{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

void Require(bool isSound) {
    if (!isSound) throw std::invalid_argument("sign data error");
}

template <class T>
T RequiredMember(const Json& json, const char* name) {
    Require(json.contains(name));
    return platform::ReadJson<T>(json[name]);
}

}  // namespace

Weekday WeekdayOf(DateTime time) {
    return Weekday(std::chrono::floor<std::chrono::days>(time));
}

std::string_view WeekdayName(Weekday day) {
    return DAY_NAMES[day.c_encoding()];
}

void to_json(Json& json, const Daily7SignData& record) {
    for (std::size_t day = 0; day < DAY_NAMES.size(); ++day)
        json["DayOfWeekState"][DAY_NAMES[day]] = record.DayOfWeekState[day];
    json["LasetReFreshTime"] = platform::FormatIsoDate(record.LasetReFreshTime);
    json["TotalSignReward"] = record.TotalSignReward;
    json["HadAddSignDays"] = Json::array();
    // Days are stored as numbers, Sunday 0 to Saturday 6, which is the range that from_json
    // accepts.
    for (const Weekday day : record.HadAddSignDays) json["HadAddSignDays"].push_back(day.c_encoding());
    json["TotalSignDays"] = record.TotalSignDays;
}

void from_json(const Json& json, Daily7SignData& record) {
    // Has to pass before the loop below looks inside this member.
    Require(json.contains("DayOfWeekState"));
    for (std::size_t day = 0; day < DAY_NAMES.size(); ++day) {
        const auto state = RequiredMember<DayState>(json["DayOfWeekState"], DAY_NAMES[day]);
        // The state is later used as an index into the panel's icons, so a number outside 0 to 2
        // must not get through.
        Require(state >= DayState::Open && state <= DayState::Missed);
        record.DayOfWeekState[day] = state;
    }

    const auto made = platform::ParseIsoDate(RequiredMember<std::string>(json, "LasetReFreshTime"));
    Require(made.has_value());
    record.LasetReFreshTime = *made;

    record.TotalSignReward = RequiredMember<std::vector<int>>(json, "TotalSignReward");
    for (const int signs : record.TotalSignReward)
        Require(std::ranges::count(Daily7SignData::MILESTONES, signs) > 0);

    for (const int day : RequiredMember<std::vector<int>>(json, "HadAddSignDays")) {
        Require(day >= 0 && day < std::ssize(DAY_NAMES));
        // Appends, so the record passed in must start with no added days.
        record.HadAddSignDays.emplace_back(day);
    }

    record.TotalSignDays = RequiredMember<int>(json, "TotalSignDays");
    Require(record.TotalSignDays >= 0);
}

}  // namespace varnock
