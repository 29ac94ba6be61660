#pragma once

#include <chrono>
#include <cstdint>

namespace varnock {

/// A length of time in ticks of 100 nanoseconds, the unit of the stored dates.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A date and time as the player's wall clock shows it.
using DateTime = std::chrono::local_time<TimeSpan>;
using UtcTime = std::chrono::sys_time<TimeSpan>;

/// The date and time: the machine's, or a virtual one that moves with the frames.
namespace Calendar {

DateTime Now();
UtcTime UtcNow();
/// How far the wall clock is ahead of UTC.
TimeSpan UtcOffset();

/// Leaves the machine's clock for good and sets the virtual one.
void SetVirtual(DateTime now, TimeSpan utcOffset = {});
/// Moves the virtual clock, also backwards. The machine's clock is not affected.
void Advance(TimeSpan time);

}  // namespace Calendar
}  // namespace varnock
