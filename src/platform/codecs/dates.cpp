/*
 * Converts dates between wall-clock time and their stored forms: marked 64-bit ticks, decimal text
 * and ISO 8601. The binary forms share `TicksOf` and `TimeOf`, which hold the ticks within range,
 * and differ in whether those count local time or UTC. `ParseIsoDate` works through a `Scanner`,
 * which notes a failure and carries on, so the result is judged once at the end.
 */
#include "platform/codecs/dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace varnock::platform {
namespace {

using namespace std::chrono;

constexpr DateTime YEAR_ONE = local_days(1y / January / 1);
// The last tick before the year 10000. It fits below the two mark bits.
constexpr auto MAX_TICKS =
    static_cast<std::uint64_t>((local_days(10000y / January / 1) - YEAR_ONE).count() - 1);
constexpr std::uint64_t LOCAL_MARK = 1ull << 63;
constexpr std::uint64_t UTC_MARK = 1ull << 62;
constexpr std::uint64_t TICKS_MASK = UTC_MARK - 1;
constexpr int FRACTION_DIGITS = 7;

std::uint64_t TicksOf(DateTime time) {
    // Clamped while still signed: a time before the year 1 would otherwise wrap to a huge number
    // and spill into the mark bits.
    return static_cast<std::uint64_t>(std::clamp<std::int64_t>((time - YEAR_ONE).count(), 0, MAX_TICKS));
}

DateTime TimeOf(std::uint64_t bits) {
    return YEAR_ONE + TimeSpan(std::min(bits & TICKS_MASK, MAX_TICKS));
}

/// Takes the fields of a date off the front of a text, and remembers whether all were there.
struct Scanner {
    std::string_view rest;
    bool ok = true;

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Wants exactly `digits` digits, a value up to `max`, and the separator if one is given. After
    // a failure `ok` stays false and the number returned is meaningless.
    int Number(int digits, int max, char separator = '\0') {
        int number = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1))
            number = 10 * number + (rest.front() - '0');
        ok = ok && digits == 0 && number <= max && (separator == '\0' || Skip(separator));
        return number;
    }
};

}  // namespace

std::uint64_t ToWallClockBits(DateTime time) {
    return TicksOf(time) | LOCAL_MARK;
}

DateTime FromWallClockBits(std::uint64_t bits) {
    // Only the UTC mark alone leads to a conversion; ticks with no mark, the local mark or both
    // are taken as wall-clock time.
    return TimeOf(bits) + ((bits & ~TICKS_MASK) == UTC_MARK ? Calendar::UtcOffset() : TimeSpan{});
}

std::string FormatBinaryDate(DateTime time) {
    return std::to_string(static_cast<std::int64_t>(TicksOf(time - Calendar::UtcOffset()) | LOCAL_MARK));
}

std::optional<DateTime> ParseBinaryDate(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const auto bits = static_cast<std::uint64_t>(number);
    // Ticks out of range are refused here, not clamped as in `FromWallClockBits`.
    if (error != std::errc{} || end != text.data() + text.size() || (bits & TICKS_MASK) > MAX_TICKS)
        return std::nullopt;
    // Here any mark means that the ticks are UTC. With an offset of +3 hours, 18:00 is written as
    // 15:00 and comes back as 18:00.
    return TimeOf(bits) + ((bits & ~TICKS_MASK) != 0 ? Calendar::UtcOffset() : TimeSpan{});
}

std::string FormatIsoDate(DateTime time) {
    // Rounds down, also before 1970 where the count is negative, so the clock part is never
    // negative and stays under a day.
    const local_days day = floor<days>(time);
    const year_month_day date(day);
    std::string clock = FormatTimeSpan(time - day);
    // Only a fraction may lose its zeros: 12.3450000 becomes 12.345, but 18:05:00 has to keep its
    // seconds.
    if (clock.find('.') != std::string::npos) clock.erase(clock.find_last_not_of('0') + 1);
    const hh_mm_ss offset(Calendar::UtcOffset());
    return fmt::format("{:04}-{:02}-{:02}T{}{}{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock, offset.is_negative() ? '-' : '+', offset.hours().count(),
                       offset.minutes().count());
}

std::optional<DateTime> ParseIsoDate(std::string_view text) {
    Scanner in{text};
    // The braces matter: they fix evaluation from left to right, and each call consumes text.
    const year_month_day date{year(in.Number(4, 9999, '-')), month(in.Number(2, 12, '-')),
                              day(in.Number(2, 31, 'T'))};
    // Catches days that their month lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    DateTime time = local_days(date) + hours(in.Number(2, 23, ':'));
    time += minutes(in.Number(2, 59, ':'));
    time += seconds(in.Number(2, 59));
    if (in.Skip('.')) {
        // Each digit is worth a tenth of the one before: .345 adds 300, 40 and 5 ms. After the
        // seventh digit the unit has become 0, so further digits are read but add nothing.
        for (TimeSpan unit = 100ms; in.AtDigit(); unit /= 10) time += unit * in.Number(1, 9);
    }

    // The offset is checked but not applied. A date saved again later carries the offset of that save, and
    // converting with today's would move a date written before summer time ended, or west of the date line,
    // to another day. The wall clock written is the date the player saw.
    if (!in.Skip('Z') && (in.Skip('-') || in.Skip('+'))) {
        in.Number(2, 23, ':');
        in.Number(2, 59);
    }
    return in.ok && in.rest.empty() ? std::optional(time) : std::nullopt;
}

std::string FormatTimeSpan(TimeSpan span) {
    std::string text = span < TimeSpan{} ? "-" : "";
    // Works on the absolute value, with the sign written separately: minus 26.5 hours gives
    // "-1.02:30:00".
    const days wholeDays = floor<days>(abs(span));
    const hh_mm_ss clock(abs(span) - wholeDays);
    if (wholeDays.count() != 0) text += fmt::format("{}.", wholeDays.count());
    text += fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                        clock.seconds().count());
    // The count is in ticks and needs its leading zeros: 50 ms is 500000 ticks and is written as
    // .0500000.
    if (clock.subseconds().count() != 0)
        text += fmt::format(".{:0{}}", clock.subseconds().count(), FRACTION_DIGITS);
    return text;
}

}  // namespace varnock::platform
