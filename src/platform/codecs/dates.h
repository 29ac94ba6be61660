#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/calendar.h"

// The forms in which dates are stored. Every reader gives a date of the years 1 to 9999 (give or take a UTC
// offset), so arithmetic on the result cannot overflow.
namespace varnock::platform {

/// Ticks of the wall clock since the year 1, with "local" in the top two bits: a date in an MS-NRBF stream.
std::uint64_t ToWallClockBits(DateTime time);
/// A date marked as UTC is converted, and one past the year 9999 is brought back to it.
DateTime FromWallClockBits(std::uint64_t bits);

/// The binary form: ticks of UTC since the year 1 with the top bit set, as a (negative) decimal number.
std::string FormatBinaryDate(DateTime time);
std::optional<DateTime> ParseBinaryDate(std::string_view text);

/// ISO 8601 with the UTC offset and no trailing zeros: 2020-06-03T18:05:12.345+03:00.
std::string FormatIsoDate(DateTime time);
/// The wall clock as written, whatever the offset or "Z" after it says.
std::optional<DateTime> ParseIsoDate(std::string_view text);

/// [-][days.]hh:mm:ss[.fffffff]
std::string FormatTimeSpan(TimeSpan span);

}  // namespace varnock::platform
