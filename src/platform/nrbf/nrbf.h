#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The MS-NRBF object-stream format, for one flat record of numbers, dates and lists of them.
namespace varnock::platform::nrbf {

/// A date as the format holds it: 100-nanosecond ticks since the year 1 in the low 62 bits, its kind in the
/// top two.
struct Date {
    std::uint64_t bits = 0;
    bool operator==(const Date&) const = default;
};

using Value = std::variant<bool, std::int32_t, Date, std::vector<std::int32_t>, std::vector<Date>>;

struct Member {
    std::string name;
    Value value;
    bool operator==(const Member&) const = default;
};

struct Record {
    std::string className;
    std::string libraryName;
    std::vector<Member> members;
};

/// The stream is damaged, or holds something other than the record asked for.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

std::string Write(const Record& record);

/// Reads a record of the class that `blank` names, from any library. The members of `blank` say what to look
/// for and of which type; those that the stream lacks or leaves null keep their values, and all else in the
/// stream is passed over. Memory and time are proportional to the stream's length, whatever it claims. Throws
/// FormatError.
Record Read(std::string_view stream, Record blank);

}  // namespace varnock::platform::nrbf
