/*
 * Gives the wall clock as UTC plus an offset, both from the virtual clock once one is set and from
 * the system until then.
 */
#include "engine/core/calendar.h"

#include <ctime>
#include <optional>

namespace varnock::Calendar {
namespace {

struct VirtualClock {
    UtcTime now;
    TimeSpan utcOffset;
};

std::optional<VirtualClock> virtualClock;

}  // namespace

DateTime Now() {
    return DateTime(UtcNow().time_since_epoch() + UtcOffset());
}

UtcTime UtcNow() {
    if (virtualClock) return virtualClock->now;
    // The system clock may count finer than 100 nanoseconds; this rounds down to a whole tick.
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan UtcOffset() {
    if (virtualClock) return virtualClock->utcOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void SetVirtual(DateTime now, TimeSpan utcOffset) {
    // Kept in UTC: 14:00 at two hours ahead is stored as 12:00, and Now adds the two hours again.
    virtualClock = VirtualClock{UtcTime(now.time_since_epoch() - utcOffset), utcOffset};
}

void Advance(TimeSpan time) {
    if (virtualClock) virtualClock->now += time;
}

}  // namespace varnock::Calendar
