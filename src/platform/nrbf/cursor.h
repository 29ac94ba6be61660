#pragma once

#include <cstdint>
#include <string_view>

#include "platform/nrbf/nrbf.h"

namespace varnock::platform::nrbf {

/// Takes the format's basic fields off the front of a stream. Throws FormatError rather than read past its
/// end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    std::size_t Left() const { return rest_.size(); }

    std::string_view Take(std::size_t count) {
        if (count > rest_.size()) throw FormatError("the stream ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    /// A little-endian integer or enumeration.
    template <class T>
    T Read() {
        std::uint64_t number = 0;
        const std::string_view bytes = Take(sizeof(T));
        for (std::size_t i = 0; i < sizeof(T); ++i)
            number |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
        return static_cast<T>(number);
    }

    std::size_t ReadLength() {
        const auto length = Read<std::int32_t>();
        if (length < 0) throw FormatError("a length is negative");
        return static_cast<std::size_t>(length);
    }

    /// The number of items to follow, each of which takes a byte at least.
    std::size_t ReadCount() {
        const std::size_t count = ReadLength();
        if (count > Left()) throw FormatError("a count exceeds the rest of the stream");
        return count;
    }

    std::string_view ReadString() {
        constexpr int MAX_LENGTH_BYTES = 5;
        std::uint64_t length = 0;
        for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
            const auto byte = Read<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << (7 * i);
            if (byte < 0x80) return Take(length);
        }
        throw FormatError("a string's length never ends");
    }

private:
    std::string_view rest_;
};

}  // namespace varnock::platform::nrbf
