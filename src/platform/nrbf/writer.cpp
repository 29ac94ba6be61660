/*
 * Turns a record into a binary stream in a single forward pass, never going back to bytes already
 * written. The root's values come first, and a list among them is written as a mere reference to
 * an id taken on the spot; the list objects follow, then the arrays with their elements. Each
 * round visits the members in the same order, so counting up again from the first list's id meets
 * the ids that the references named.
 */
#include <map>

#include <fmt/format.h>

#include "platform/nrbf/format.h"
#include "platform/nrbf/nrbf.h"

namespace varnock::platform::nrbf {

namespace {

constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
constexpr std::string_view CORE_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

template <class T>
concept List = requires {
    typename T::value_type;
};

// Whatever is neither bool nor Date counts as Int32. A new value type needs its own case here, or
// its declared type and the bytes that PutField writes for it would disagree.
template <class T>
constexpr PrimitiveType TYPE_OF = std::is_same_v<T, bool>   ? PrimitiveType::Boolean
                                  : std::is_same_v<T, Date> ? PrimitiveType::DateTime
                                                            : PrimitiveType::Int32;

template <class Element>
std::string ListClassName() {
    return fmt::format("{}[[System.{}, {}]]", LIST_CLASS,
                       std::is_same_v<Element, Date> ? "DateTime" : "Int32", CORE_LIBRARY);
}

/// Objects get their ids as they are first mentioned and follow in that order: the root, its lists, their
/// arrays.
class Writer {
public:
    std::string Write(const Record& record) {
        // The bare literals are ints, and PutField writes as many bytes as the type has, so
        // changing a field's type changes the layout.
        Put(RecordType::Header, ROOT_ID, -1, 1, 0);
        Put(RecordType::Library, LIBRARY_ID, record.libraryName);
        PutRootClass(record);

        const std::int32_t firstList = nextId_;
        ForEachValue(record, [&]<class T>(const T& value) {
            if constexpr (List<T>)
                Put(RecordType::Reference, nextId_++);
            else
                Put(value);
        });
        // With two lists, the root refers to ids 3 and 4. Writing those lists hands out 5 and 6
        // for their arrays, and by then this counter has reached 5, just where the arrays begin.
        std::int32_t id = firstList;
        ForEachValue(record, [&]<class T>(const T& value) {
            if constexpr (List<T>) PutList(id++, value);
        });
        ForEachValue(record, [&]<class T>(const T& value) {
            if constexpr (List<T>) PutArray(id++, value);
        });
        Put(RecordType::MessageEnd);
        return std::move(stream_);
    }

private:
    static void ForEachValue(const Record& record, auto visitor) {
        for (const Member& member : record.members) std::visit(visitor, member.value);
    }

    static std::int32_t Count(const auto& items) { return static_cast<std::int32_t>(items.size()); }

    void PutRootClass(const Record& record) {
        Put(RecordType::ClassWithMembersAndTypes, ROOT_ID, record.className, Count(record.members));
        for (const Member& member : record.members) Put(member.name);
        // The description goes in columns, not member by member: all names, then all kinds, then
        // the detail that each kind calls for, which is a class name for a list and a primitive
        // type otherwise.
        ForEachValue(record, [&]<class T>(const T&) {
            Put(List<T> ? BinaryType::SystemClass : BinaryType::Primitive);
        });
        ForEachValue(record, [&]<class T>(const T&) {
            if constexpr (List<T>)
                Put(ListClassName<typename T::value_type>());
            else
                Put(TYPE_OF<T>);
        });
        Put(LIBRARY_ID);
    }

    template <class Element>
    void PutList(std::int32_t id, const std::vector<Element>& list) {
        // try_emplace keeps the first id for an element type. If lists 3 and 5 hold Int32 and list
        // 4 holds dates, 3 and 4 carry full descriptions and 5 only points back to 3.
        const auto [described, isFirst] = listClasses_.try_emplace(TYPE_OF<Element>, id);
        if (isFirst) {
            Put(RecordType::SystemClassWithMembersAndTypes, id, ListClassName<Element>(), 3, LIST_ITEMS,
                LIST_SIZE, LIST_VERSION);
            Put(BinaryType::PrimitiveArray, BinaryType::Primitive, BinaryType::Primitive);
            Put(TYPE_OF<Element>, PrimitiveType::Int32, PrimitiveType::Int32);
        } else {
            Put(RecordType::ClassWithId, id, described->second);
        }
        // The change counter of a list that was only ever appended to equals its size.
        Put(RecordType::Reference, nextId_++, Count(list), Count(list));
    }

    template <class Element>
    void PutArray(std::int32_t id, const std::vector<Element>& list) {
        Put(RecordType::ArraySinglePrimitive, id, Count(list), TYPE_OF<Element>);
        for (const Element& element : list) Put(element);
    }

    // The fold over the comma operator runs from left to right, so the order of the arguments is
    // the order of the bytes.
    void Put(const auto&... fields) { (PutField(fields), ...); }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void PutField(T number) {
        // Low byte first, whatever the machine's own order: the 32-bit number 0x0102 becomes 02 01
        // 00 00.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            stream_ += static_cast<char>(static_cast<std::uint64_t>(number) >> (8 * i));
    }

    void PutField(Date date) { PutField(date.bits); }

    /// The length goes first, seven bits to a byte.
    void PutField(std::string_view text) {
        std::size_t length = text.size();
        // The high bit says that another length byte follows, so a length of 300 becomes AC 02,
        // and an empty text is a single 00.
        for (; length >= 0x80; length >>= 7) stream_ += static_cast<char>(length | 0x80);
        stream_ += static_cast<char>(length);
        stream_ += text;
    }

    std::string stream_;
    std::int32_t nextId_ = LIBRARY_ID + 1;
    std::map<PrimitiveType, std::int32_t>
        listClasses_;  ///< The list that carries the description of each list class.
};

}  // namespace

// A Writer serves one record, since its ids and known list classes carry on from call to call and
// its stream is moved out at the end.
std::string Write(const Record& record) {
    return Writer().Write(record);
}

}  // namespace varnock::platform::nrbf
