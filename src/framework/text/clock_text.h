#pragma once

#include <fmt/core.h>

#include "engine/core/calendar.h"

namespace varnock {

/// A wait as "26:03:04": the hours don't wrap at a day.
inline std::string ClockText(TimeSpan time) {
    const std::chrono::hh_mm_ss clock(time);
    return fmt::format("{}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

}  // namespace varnock
