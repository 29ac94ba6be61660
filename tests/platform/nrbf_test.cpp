/*
 * Checks the reader and writer of a binary record format against streams assembled byte by byte.
 * Small helpers build numbers, strings, references and list classes, and the tests join them into
 * whole streams. Read gets such a stream together with Blank(), which supplies the expected class,
 * member names, types and fallback values. One test compares Write's output exactly, two read
 * streams laid out differently, and the last demands a FormatError for malformed ones.
 */
#include "platform/nrbf/nrbf.h"

#include <gmock/gmock.h>

#include <climits>

namespace varnock::platform::nrbf {
namespace {

// These streams are put together by hand from the format's documentation, without the writer's help.

template <class... Codes>
std::string Bytes(Codes... codes) {
    // The cast keeps the low eight bits of each code, which Int and Text rely on when they pass
    // shifted numbers unmasked.
    return {static_cast<char>(codes)...};
}

// Lowest byte first: 258 becomes 2, 1, 0, 0.
std::string Int(std::int32_t number) {
    return Bytes(number, number >> 8, number >> 16, number >> 24);
}

// The length goes first, seven bits to a byte, with the high bit set when another byte follows.
// The Int32 list name has 126 characters and needs one byte; the DateTime one has 129 and gets
// 129, 1. Two bytes are the most written here, so the text must stay below 16384.
std::string Text(const std::string& text) {
    return (text.size() < 128 ? Bytes(text.size()) : Bytes(text.size() | 128, text.size() >> 7)) + text;
}

std::string Header(int root) {
    return Bytes(0) + Int(root) + Int(-1) + Int(1) + Int(0);
}

std::string RefTo(int id) {
    return Bytes(9) + Int(id);
}

std::string ListName(const std::string& element, const std::string& version = "4.0.0.0") {
    return Text("System.Collections.Generic.List`1[[System." + element + ", mscorlib, Version=" + version +
                ", Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
}

const std::string LIST_MEMBERS = Int(3) + Text("_items") + Text("_size") + Text("_version");
const std::string END = Bytes(11);

// Defines a list class under this id. The values of its three members, an array reference, the
// size and the version, must follow directly, and so the callers append them.
std::string ListClass(int id, const std::string& name, int elementType) {
    return Bytes(4) + Int(id) + name + LIST_MEMBERS + Bytes(7, 0, 0, elementType, 8, 8);
}

using Ints = std::vector<std::int32_t>;

// Each default differs from the value in the first test's record, so a member that Read failed to
// fill would show up there.
Record Blank() {
    return {"Save",
            "Game",
            {{"on", false}, {"coins", -1}, {"a", Ints{9}}, {"b", Ints{9}}, {"days", std::vector<Date>{}}}};
}

TEST(Nrbf, WritesTheStandardLayout) {
    const Record record{"Save",
                        "Game",
                        {{"on", true},
                         {"coins", 258},
                         {"a", Ints{7}},
                         {"b", Ints{}},
                         {"days", std::vector<Date>{{0x8000000000000005}}}}};
    // Ids run in the order in which objects are first mentioned: the root is 1, the library 2, the
    // lists 3 to 5 and their arrays 6 to 8. All lists come before the arrays. The second Int32
    // list reuses the class defined under id 3 instead of repeating it, and an empty list still
    // gets an array of length 0. The date is split into its low half, 5, and its high half,
    // INT_MIN.
    const std::string stream = Header(1) + Bytes(12) + Int(2) + Text("Game") +                      //
                               Bytes(5) + Int(1) + Text("Save") + Int(5) +                          //
                               Text("on") + Text("coins") + Text("a") + Text("b") + Text("days") +  //
                               Bytes(0, 0, 3, 3, 3, 1, 8) + ListName("Int32") + ListName("Int32") +
                               ListName("DateTime") + Int(2) +                                        //
                               Bytes(1) + Int(258) + RefTo(3) + RefTo(4) + RefTo(5) +                 //
                               ListClass(3, ListName("Int32"), 8) + RefTo(6) + Int(1) + Int(1) +      //
                               Bytes(1) + Int(4) + Int(3) + RefTo(7) + Int(0) + Int(0) +              //
                               ListClass(5, ListName("DateTime"), 13) + RefTo(8) + Int(1) + Int(1) +  //
                               Bytes(15) + Int(6) + Int(1) + Bytes(8) + Int(7) +                      //
                               Bytes(15) + Int(7) + Int(0) + Bytes(8) +                               //
                               Bytes(15) + Int(8) + Int(1) + Bytes(13) + Int(5) + Int(INT_MIN) + END;
    EXPECT_EQ(Write(record), stream);
    EXPECT_EQ(Read(stream, Blank()).members, record.members);
}

TEST(Nrbf, ReadsAnotherWritersStream) {
    const std::string oldList = ListName("Int32", "2.0.0.0");
    // Ids are arbitrary here, some of them negative, and the members come in another order among
    // unknown ones. The pet has a "coins" of its own, which must not replace the root's 120. The
    // toys claim INT_MAX entries, one reference plus INT_MAX - 1 nulls, so a reader that allocated
    // by the claimed length would run out of memory.
    const std::string stream =
        Header(40) +
        // One array with spare capacity, shared by both lists and ahead of the root.
        Bytes(7) + Int(9) + Bytes(0) + Int(1) + Int(4) + Bytes(0, 8) + Int(4) + Int(5) + Int(0) + Int(0) +  //
        Bytes(12) + Int(77) + Text("Other, Version=3.1.0.0") +                                              //
        Bytes(5) + Int(40) + Text("Save") + Int(9) +                                                        //
        Text("b") + Text("name") + Text("letter") + Text("pet") + Text("toys") + Text("coins") +
        Text("days") + Text("ratio") + Text("a") +  //
        Bytes(3, 1, 0, 4, 5, 2, 3, 0, 3) + oldList + Bytes(3) + Text("Pet") + Int(78) + oldList + Bytes(6) +
        oldList + Int(77) + ListClass(-2, oldList, 8) + RefTo(9) + Int(2) + Int(31) +  // b, written in place
        Bytes(6) + Int(3) + Text("Ann") + "é" +                                        // name, letter
        Bytes(12) + Int(78) + Text("Pets") +                                           //
        Bytes(5) + Int(-4) + Text("Pet") + Int(1) + Text("coins") + Bytes(0, 8) + Int(78) + Int(1) +  // pet
        Bytes(16) + Int(5) + Int(INT_MAX) + RefTo(3) + Bytes(14) +
        Int(INT_MAX - 1) +                        // toys, nearly all null
        Bytes(8, 8) + Int(120) +                  // coins, boxed
        Bytes(10) + Int(0) + Int(0) + RefTo(6) +  // days, ratio, a
        Bytes(1) + Int(6) + Int(-2) + RefTo(9) + Int(0) + Int(0) + END;

    // "on" is absent from the stream and "days" is null, so both keep the blank's value. The list
    // `a` has size 0 over the shared array and must come out empty, not as the blank's 9, while
    // `b` takes the first two of the four slots.
    Record expected = Blank();
    expected.members[1].value = 120;
    expected.members[2].value = Ints{};
    expected.members[3].value = Ints{4, 5};
    EXPECT_EQ(Read(stream, Blank()).members, expected.members);
}

/// A record without member types whose list `a` claims that size, in an array that claims that length and
/// holds one.
std::string WithList(int size, int length, const std::string& className = "Save") {
    return Header(1) + Bytes(3) + Int(1) + Text(className) + Int(2) + Text("coins") + Text("a") + Int(2) +
           Int(6) +                                                                                //
           Bytes(2) + Int(3) + ListName("Int32") + LIST_MEMBERS + RefTo(4) + Int(size) + Int(0) +  //
           Bytes(15) + Int(4) + Int(length) + Bytes(8) + Int(7) + END;
}

TEST(Nrbf, ReadsAStreamWithoutMemberTypes) {
    // The stream does not say that coins is a number or `a` a list, so Read can only learn it from
    // the blank.
    const Record record = Read(WithList(1, 1), Blank());
    EXPECT_EQ(record.members[1].value, Value(6));
    EXPECT_EQ(record.members[2].value, Value(Ints{7}));
}

TEST(Nrbf, RefusesHostileStreams) {
    // 99,999 arrays, each holding the next, would exhaust the stack of a reader that recursed
    // without a limit.
    std::string nested = Header(1);
    for (int id = 1; id < 100'000; ++id) nested += Bytes(16) + Int(id) + Int(1);
    // In order: a size beyond the array, a negative size, a huge length with one element behind
    // it, a foreign class, no root object, a member count without members, a string whose length
    // bytes add up to INT_MAX, two members of the wrong type, and the deep nesting.
    const std::vector<std::string> streams{
        WithList(2, 1),
        WithList(-1, 1),
        WithList(INT_MAX, INT_MAX),
        WithList(1, 1, "System.Diagnostics.Process"),
        Header(1) + END,
        Header(1) + Bytes(5) + Int(1) + Text("Save") + Int(INT_MAX),
        Header(1) + Bytes(6) + Int(1) + Bytes(255, 255, 255, 255, 7),
        Write({"Save", "Game", {{"coins", true}}}),
        Write({"Save", "Game", {{"days", Ints{1, 2}}}}),
        nested,
    };
    // The index identifies the stream, as its bytes would be unreadable in a message. Another
    // exception type would fail as well.
    for (std::size_t i = 0; i < streams.size(); ++i)
        EXPECT_THROW(Read(streams[i], Blank()), FormatError) << i;
}

}  // namespace
}  // namespace varnock::platform::nrbf
