/*
 * Keeps named cooldowns in one list, which is loaded from local data on first use and written back
 * whole by each method that starts or removes one. A record holds its end as text and parses it
 * anew for each question, so whether it is over depends on the clock at that moment. Access to the
 * list goes through `Records()`, which does the loading.
 */
#include "services/time_span_manager.h"

#include <algorithm>

#include "framework/pref_keys.h"
#include "platform/codecs/dates.h"
#include "services/storage/local_data.h"

namespace varnock::Mavo {

RecordTimeSpan::RecordTimeSpan(std::string name, DateTime end)
    : key(std::move(name)), NextDateTimeStr(platform::FormatBinaryDate(end)) {}

RecordTimeSpan::RecordTimeSpan(std::string name, std::string endText)
    : key(std::move(name)), NextDateTimeStr(std::move(endText)) {
    // The parameters have been moved from by now, so the check and the message read the members.
    if (!NextDateTimeStr.empty() && !platform::ParseBinaryDate(NextDateTimeStr)) {
        throw std::invalid_argument("the end of cooldown '" + key + "' is not a date");
    }
}

DateTime RecordTimeSpan::NextDateTime() const {
    // A text that does not parse counts as ending now, which makes the cooldown over.
    return platform::ParseBinaryDate(NextDateTimeStr).value_or(Calendar::Now());
}

bool RecordTimeSpan::isCanOver() const {
    // The end is read before the clock. For an empty text both are the current time, and in the
    // other order the end could fall just after now and the record would seem to run.
    const DateTime end = NextDateTime();
    return end <= Calendar::Now();
}

void to_json(Json& json, const RecordTimeSpan& record) {
    // The last three values are worked out at the moment of writing. `from_json` reads back only
    // the first two.
    json = {{"key", record.key},
            {"NextDateTimeStr", record.NextDateTimeStr},
            {"NextDateTime", platform::FormatIsoDate(record.NextDateTime())},
            {"TimeUntilOver", platform::FormatTimeSpan(record.TimeUntilOver())},
            {"isCanOver", record.isCanOver()}};
}

void from_json(const Json& json, RecordTimeSpan& record) {
    std::string key;
    std::string end;
    platform::ReadJsonMember(json, "key", key);
    platform::ReadJsonMember(json, "NextDateTimeStr", end);
    // Goes through the checking constructor, so an end that is not a date throws out of the load.
    record = {key, end};
}

std::vector<RecordTimeSpan>& TimeSpanManager::Records() {
    // An empty optional means not loaded yet, which differs from a loaded list without records.
    if (!records_) {
        records_ = Helper::LocalData::GetData<std::vector<RecordTimeSpan>>(Const::PrefKeys::TimeSpanData);
        std::ranges::sort(*records_, {}, &RecordTimeSpan::NextDateTimeStr);
    }
    return *records_;
}

void TimeSpanManager::StoreAllTime() {
    Helper::LocalData::SaveData(Const::PrefKeys::TimeSpanData, Records());
}

void TimeSpanManager::AddRecordTime(std::string_view key, int hours, int minutes, int seconds) {
    // Longer than this would overflow a date, and is as good as for ever.
    constexpr std::chrono::seconds LONGEST = std::chrono::years(5000);
    // The parts add up in seconds: 1 hour and 30 minutes give 5400. A negative sum gives an end in
    // the past, so the cooldown is over at once.
    const auto length =
        std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    // Dropping the old record first keeps one record per key when a cooldown is restarted.
    std::erase_if(Records(), [&](const RecordTimeSpan& record) { return record.key == key; });
    Records().emplace_back(std::string(key), Calendar::Now() + std::clamp(length, -LONGEST, LONGEST));
    StoreAllTime();
}

bool TimeSpanManager::CheckTimeOverOrNull(std::string_view key) {
    std::optional<RecordTimeSpan> ignored;
    return CheckTimeOverOrNull(key, ignored);
}

bool TimeSpanManager::CheckTimeOverOrNull(std::string_view key, std::optional<RecordTimeSpan>& record) {
    const auto found = std::ranges::find(Records(), key, &RecordTimeSpan::key);
    // A copy, so the caller still has the record after it is removed from the list below.
    record = found == Records().end() ? std::nullopt : std::optional(*found);
    if (!record) return true;
    if (!record->isCanOver()) return false;
    // The key is taken from the copy: a view into the list would change while the erase moves its
    // records.
    RemoveKey(record->key);
    return true;
}

void TimeSpanManager::RemoveKey(std::string_view key) {
    std::erase_if(Records(), [&](const RecordTimeSpan& record) { return record.key == key; });
    StoreAllTime();
}

void TimeSpanManager::RemoveAllOverTime() {
    std::erase_if(Records(), std::mem_fn(&RecordTimeSpan::isCanOver));
    StoreAllTime();
}

bool TimeSpanManager::IsHadOverRecord() {
    // `front()` needs an element, so an empty list is answered first, with false.
    return !Records().empty() && Records().front().isCanOver();
}

}  // namespace varnock::Mavo
