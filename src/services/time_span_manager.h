#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/singleton.h"

namespace varnock::Mavo {

/// One cooldown.
struct RecordTimeSpan {
    RecordTimeSpan() = default;
    RecordTimeSpan(std::string name, DateTime end);
    /// Throws when the text is neither empty nor a binary date.
    RecordTimeSpan(std::string name, std::string endText);

    DateTime NextDateTime() const;
    TimeSpan TimeUntilOver() const { return NextDateTime() - Calendar::Now(); }
    bool isCanOver() const;

    std::string key;
    /// The end as a binary date. Empty stands for now.
    std::string NextDateTimeStr;
};

/// Named cooldowns that last across runs. They follow the device's clock.
class TimeSpanManager : public Singleton<TimeSpanManager> {
public:
    const std::vector<RecordTimeSpan>& LocData() { return Records(); }

    /// Starts or restarts the cooldown.
    void AddRecordTime(std::string_view key, int hours = 0, int minutes = 0, int seconds = 0);
    /// False only while the cooldown runs. One that is over is removed.
    bool CheckTimeOverOrNull(std::string_view key);
    /// The same, and gives the cooldown that was found.
    bool CheckTimeOverOrNull(std::string_view key, std::optional<RecordTimeSpan>& record);
    void RemoveKey(std::string_view key);
    void RemoveAllOverTime();
    /// Whether the first cooldown of the list is over.
    bool IsHadOverRecord();

private:
    std::vector<RecordTimeSpan>& Records();
    void StoreAllTime();

    std::optional<std::vector<RecordTimeSpan>> records_;
};

}  // namespace varnock::Mavo
