/*
 * Checks the forms in which data is stored: DES blocks in Base64, and dates and time spans as text
 * or numbers. What is written must read back the same, and malformed input must give nullopt
 * instead of a value.
 */
#include <gmock/gmock.h>

#include "platform/codecs/cipher.h"
#include "platform/codecs/dates.h"

namespace varnock::platform {
namespace {

using namespace std::chrono;

TEST(Cipher, RoundTripsEveryPaddingAndRefusesDamage) {
    const DesBlock key = *ParseDesBlock("0123456789abcdef");
    const DesBlock iv = *ParseDesBlock("1234567890ABCDEF");
    for (std::size_t length = 0; length <= 17; ++length) {
        const std::string plain(length, 'x');
        const std::string cipher = EncryptDes(plain, key, iv);
        // Padding is added even to whole blocks: 7 bytes become 8, but 8 become 16.
        EXPECT_EQ(cipher.size(), 8 * (length / 8 + 1));
        EXPECT_EQ(DecryptDes(*DecodeBase64(EncodeBase64(cipher)), key, iv), plain);
        EXPECT_EQ(DecryptDes(cipher.substr(1), key, iv), std::nullopt);
        // Without its last block the text has lost its padding, and what is left ends in 'x',
        // which is no padding length.
        EXPECT_EQ(DecryptDes(cipher.substr(0, cipher.size() - 8), key, iv), std::nullopt);
    }
    for (const char* text : {"abc", "ab!d", "a==="}) EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    for (const char* hex : {"0123", "0123456789abcdeg", "-123456789abcdef"})
        EXPECT_EQ(ParseDesBlock(hex), std::nullopt) << hex;
}

TEST(Dates, HaveTheirStoredForms) {
    const DateTime time = local_days(2020y / June / 3) + 18h + 5min + 12s + 345ms;
    Calendar::SetVirtual(time, 3h);
    EXPECT_EQ(FormatIsoDate(time), "2020-06-03T18:05:12.345+03:00");
    // Leaves 10 whole seconds, and a zero fraction is not written.
    EXPECT_EQ(FormatIsoDate(time - 2345ms), "2020-06-03T18:05:10+03:00");
    // An offset other than today's changes nothing: the wall clock written is kept.
    for (const char* text : {"2020-06-03T18:05:12.345+03:00", "2020-06-03T18:05:12.345Z",
                             "2020-06-03T18:05:12.345000000-03:30", "2020-06-03T18:05:12.345"}) {
        EXPECT_EQ(ParseIsoDate(text), time) << text;
    }
    // In turn: nothing, a day that does not exist, hour 24, a trailing letter and an offset cut
    // short.
    for (const char* text : {"", "2020-02-30T00:00:00", "2020-06-03T24:00:00", "2020-06-03T18:05:12x",
                             "2020-06-03T18:05:12+3"}) {
        EXPECT_EQ(ParseIsoDate(text), std::nullopt) << text;
    }

    // 1970 began 621355968000000000 ticks after the year 1; the top bit takes 2^63 off that.
    const DateTime epoch(3h);
    EXPECT_EQ(FormatBinaryDate(epoch), "-8602016068854775808");
    EXPECT_EQ(ParseBinaryDate("-8602016068854775808"), epoch);
    for (const char* text : {"", "soon", "12x", "-1", "99999999999999999999"})
        EXPECT_EQ(ParseBinaryDate(text), std::nullopt) << text;
    // These bits hold the wall clock itself, so midnight gives the number that FormatBinaryDate
    // above gave for 03:00 at an offset of 3 hours.
    EXPECT_EQ(ToWallClockBits(DateTime{}), 621355968000000000 | 1ull << 63);
    // Bit 62 marks the ticks as UTC, so the offset of 3 hours is added on reading.
    EXPECT_EQ(FromWallClockBits(621355968000000000 | 1ull << 62), epoch);

    EXPECT_EQ(FormatTimeSpan(10s), "00:00:10");
    // 26 hours are written as 1 day and 2 hours, with the sign in front of the whole and seven
    // digits of fraction.
    EXPECT_EQ(FormatTimeSpan(-(26h + 50ms)), "-1.02:00:00.0500000");
}

}  // namespace
}  // namespace varnock::platform
