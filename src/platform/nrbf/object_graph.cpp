/*
 * Reads a whole object stream in one pass, in the constructor, and keeps its objects by id.
 * `ReadObject` handles a record with an id, `ReadMembers` and `ReadElements` go through its
 * contents, and `ReadItem` leads back to `ReadObject` for nested records. References are stored as
 * ids and looked up later through `Resolve`, since they may point to objects further on. The
 * format has no marks to resynchronize on, so even unwanted values must be consumed to the exact
 * byte.
 */
#include "platform/nrbf/object_graph.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace varnock::platform::nrbf {

namespace {

/// Records may nest; this keeps a hostile stream from using up the stack.
constexpr int MAX_DEPTH = 64;

}  // namespace

// Null both for a member the class lacks and for one that the stream leaves null, because
// `ReadMembers` stores neither.
const ObjectGraph::Slot* ObjectGraph::Object::Find(std::string_view member) const {
    const auto found = std::ranges::find(members, member, [](const auto& entry) { return entry.first; });
    return found == members.end() ? nullptr : &found->second;
}

// Class and member names are read as views into `stream`, so its bytes must outlive the graph.
ObjectGraph::ObjectGraph(std::string_view stream, TypeOracle typeOf)
    : stream_(stream), in_(stream), typeOf_(std::move(typeOf)) {
    if (in_.Read<RecordType>() != RecordType::Header) throw FormatError("the stream has no header");
    rootId_ = in_.Read<std::int32_t>();
    in_.Read<std::int32_t>();  // The header id.
    if (in_.Read<std::int32_t>() != 1 || in_.Read<std::int32_t>() != 0)
        throw FormatError("the format's version is not 1.0");
    for (RecordType type = ReadRecordType(); type != RecordType::MessageEnd; type = ReadRecordType())
        ReadObject(type, 0);
}

// A string has an entry too, but one without members, as its text is not kept.
const ObjectGraph::Object& ObjectGraph::Resolve(Reference reference) const {
    const auto found = objects_.find(reference.id);
    if (found == objects_.end()) throw FormatError("a reference leads to no object");
    return found->second;
}

/// Library records may precede any other, and no caller cares which library a class is from.
RecordType ObjectGraph::ReadRecordType() {
    auto type = in_.Read<RecordType>();
    for (; type == RecordType::Library; type = in_.Read<RecordType>()) {
        in_.Read<std::int32_t>();
        in_.ReadString();
    }
    return type;
}

// `nulls` is 0 for a real value and otherwise says how many places in the members or elements the
// item fills. Nesting deepens only here, by one for each record inside another.
ObjectGraph::Item ObjectGraph::ReadItem(RecordType type, int depth) {
    switch (type) {
        case RecordType::PrimitiveTyped: return {ReadPrimitive(in_.Read<PrimitiveType>())};
        case RecordType::Reference: return {Reference{in_.Read<std::int32_t>()}};
        case RecordType::Null: return {{}, 1};
        case RecordType::NullMultiple256:
        case RecordType::NullMultiple: {
            const std::size_t nulls =
                type == RecordType::NullMultiple ? in_.ReadLength() : in_.Read<std::uint8_t>();
            // A run of 0 would look like a real value to the callers, which tell the two apart by
            // this number.
            if (nulls == 0) throw FormatError("a run of nulls is empty");
            return {{}, nulls};
        }
        default: return {ReadObject(type, depth + 1)};
    }
}

ObjectGraph::Reference ObjectGraph::ReadObject(RecordType type, int depth) {
    if (depth > MAX_DEPTH) throw FormatError("records are nested too deeply");
    const auto id = in_.Read<std::int32_t>();
    // Entered before its contents are read, so a nested record that reuses the id of the object
    // around it is caught too.
    const auto [entry, isNew] = objects_.try_emplace(id);
    if (!isNew) throw FormatError("two objects share an id");
    Object& object = entry->second;

    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: ReadMembers(object, ReadClass(id, type), depth); break;
        case RecordType::String: in_.ReadString(); break;
        case RecordType::BinaryArray: ReadBinaryArray(object, depth); break;
        case RecordType::ArraySinglePrimitive: {
            // Every primitive takes at least a byte, so an excessive count fails here, before the
            // loop. It needs its own statement: the count precedes the type in the stream, while
            // the order in which arguments are evaluated is unspecified.
            const std::size_t count = in_.ReadCount();
            ReadElements(object, ReadTypeDetails(BinaryType::Primitive), count, depth);
            break;
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            ReadElements(object, PrimitiveType::None, in_.ReadLength(), depth);
            break;
        default: throw FormatError("a record is of an unexpected type");
    }
    return {id};
}

// Classes are kept under the id of the first object that carried their description, and a
// `ClassWithId` record names that object instead of repeating it.
const ObjectGraph::Class& ObjectGraph::ReadClass(std::int32_t id, RecordType type) {
    if (type == RecordType::ClassWithId) {
        const auto found = classes_.find(in_.Read<std::int32_t>());
        if (found == classes_.end()) throw FormatError("an object's class was never described");
        return found->second;
    }

    // `ReadObject` has already refused a repeated id, so this entry is new and its `memberTypes`
    // start out empty.
    Class& description = classes_[id];
    description.name = in_.ReadString();
    description.memberNames.resize(in_.ReadCount());
    for (std::string_view& name : description.memberNames) name = in_.ReadString();

    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes) {
        // All the kinds come first, then their details in the same order. For an Int32 and an
        // array of Int32 the bytes are 0, 7, then 8, 8: the first 8 makes the member a bare Int32,
        // the second is consumed and gives None, as the array follows as a record.
        for (const char kind : in_.Take(description.memberNames.size())) {
            description.memberTypes.push_back(ReadTypeDetails(static_cast<BinaryType>(kind)));
        }
    } else {
        // The stream does not say how these members are written, so the caller's answer decides
        // how many bytes each takes; a wrong one would misread all that follows.
        for (const std::string_view name : description.memberNames)
            description.memberTypes.push_back(typeOf_(name));
    }
    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers)
        in_.Read<std::int32_t>();  // Its library.
    return description;
}

/// Gives the type of a value that is written bare, or None for one that comes as a record.
PrimitiveType ObjectGraph::ReadTypeDetails(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive: {
            const auto primitive = in_.Read<PrimitiveType>();
            // A 0 from the stream must not pass, because None tells the callers to expect a
            // record.
            if (primitive == PrimitiveType::None) throw FormatError("a primitive has no type");
            return primitive;
        }
        case BinaryType::PrimitiveArray: in_.Read<PrimitiveType>(); break;
        case BinaryType::SystemClass: in_.ReadString(); break;
        case BinaryType::Class:
            in_.ReadString();
            in_.Read<std::int32_t>();
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: throw FormatError("a member is of an unknown kind");
    }
    return PrimitiveType::None;
}

void ObjectGraph::ReadMembers(Object& object, const Class& description, int depth) {
    object.className = description.name;
    for (std::size_t i = 0; i < description.memberNames.size();) {
        const PrimitiveType type = description.memberTypes[i];
        const Item item =
            type == PrimitiveType::None ? ReadItem(ReadRecordType(), depth) : Item{ReadPrimitive(type)};
        // A value moves on by one member and a run of nulls by its length: at index 1, a run of 2
        // goes to index 3. A run that exceeds the members left just ends the loop.
        if (item.nulls == 0) object.members.emplace_back(description.memberNames[i++], item.slot);
        i += item.nulls;
    }
}

void ObjectGraph::ReadBinaryArray(Object& object, int depth) {
    constexpr std::uint8_t FIRST_SHAPE_WITH_BOUNDS = 3;
    constexpr std::uint8_t LAST_SHAPE = 5;
    const auto shape = in_.Read<std::uint8_t>();
    if (shape > LAST_SHAPE) throw FormatError("an array is of an unknown shape");

    const std::size_t rank = in_.ReadCount();
    std::uint64_t count = 1;
    for (std::size_t i = 0; i < rank; ++i) {
        count *= in_.ReadLength();
        // Checked after each dimension, so the product of two numbers below 2^31 cannot overflow
        // 64 bits. An array of 50000 by 50000 is refused here.
        if (count > std::numeric_limits<std::int32_t>::max()) throw FormatError("an array is too long");
    }
    if (shape >= FIRST_SHAPE_WITH_BOUNDS) in_.Take(rank * sizeof(std::int32_t));
    ReadElements(object, ReadTypeDetails(in_.Read<BinaryType>()), count, depth);
}

/// Only steps over the elements. An array of records can claim any length, since nulls come in runs.
void ObjectGraph::ReadElements(Object& object, PrimitiveType type, std::size_t count, int depth) {
    if (type == PrimitiveType::None) {
        // Values are dropped, but objects among them still enter `objects_`. A value counts as one
        // place and a run as its length, so five places may be one value and a run of 4, done in
        // two steps.
        for (std::size_t i = 0; i < count;)
            i += std::max<std::size_t>(1, ReadItem(ReadRecordType(), depth).nulls);
        return;
    }
    const std::size_t leftBefore = in_.Left();
    for (std::size_t i = 0; i < count; ++i) ReadPrimitive(type);
    object.elementType = type;
    // Keeps the raw bytes of the elements. With a stream of 100 bytes, 40 left before and 28
    // after, it takes 12 bytes from offset 60, which are three Int32.
    object.elements = stream_.substr(stream_.size() - leftBefore, leftBefore - in_.Left());
}

// Types that a record cannot hold are stepped over by their width and come back as `Foreign`.
ObjectGraph::Slot ObjectGraph::ReadPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return in_.Read<std::uint8_t>() != 0;
        case PrimitiveType::Int32: return in_.Read<std::int32_t>();
        case PrimitiveType::DateTime: return Date{in_.Read<std::uint64_t>()};
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: in_.Take(1); break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: in_.Take(2); break;
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: in_.Take(4); break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan: in_.Take(8); break;
        case PrimitiveType::Decimal: in_.ReadString(); break;
        case PrimitiveType::Char:  // UTF-8: the first byte's leading ones count the bytes.
            // "A" (0x41) has no leading ones and needs no more bytes, which the `max` keeps from
            // becoming -1. 0xC3 has two, so one more byte follows.
            in_.Take(static_cast<std::size_t>(std::max(std::countl_one(in_.Read<std::uint8_t>()) - 1, 0)));
            break;
        default: throw FormatError("a primitive is of an unknown type");
    }
    return Foreign{};
}

}  // namespace varnock::platform::nrbf
