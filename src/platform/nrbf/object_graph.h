#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/nrbf/cursor.h"
#include "platform/nrbf/format.h"

namespace varnock::platform::nrbf {

/// The objects of a stream as inert data: no name in the stream decides what gets built. Views the stream's
/// bytes.
class ObjectGraph {
public:
    struct Reference {
        std::int32_t id;
    };
    /// A primitive of a type that no Record holds.
    struct Foreign {};
    using Slot = std::variant<Foreign, bool, std::int32_t, Date, Reference>;

    struct Object {
        std::string_view className;                              ///< Empty for strings and arrays.
        std::vector<std::pair<std::string_view, Slot>> members;  ///< Without the null ones.
        PrimitiveType elementType = PrimitiveType::None;         ///< Set for an array of primitives.
        std::string_view elements;                               ///< That array's bytes.

        const Slot* Find(std::string_view member) const;
    };

    /// A writer may leave out the types of a class's members. This then says which are primitives, and of
    /// what type.
    using TypeOracle = std::function<PrimitiveType(std::string_view member)>;

    /// Throws FormatError.
    ObjectGraph(std::string_view stream, TypeOracle typeOf);

    const Object& Root() const { return Resolve({rootId_}); }
    /// Throws FormatError when the stream has no such object.
    const Object& Resolve(Reference reference) const;

private:
    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<PrimitiveType> memberTypes;
    };
    /// What one record stands for: a value, or a run of nulls.
    struct Item {
        Slot slot;
        std::size_t nulls = 0;
    };

    RecordType ReadRecordType();
    Item ReadItem(RecordType type, int depth);
    Reference ReadObject(RecordType type, int depth);
    const Class& ReadClass(std::int32_t id, RecordType type);
    PrimitiveType ReadTypeDetails(BinaryType type);
    void ReadMembers(Object& object, const Class& description, int depth);
    void ReadBinaryArray(Object& object, int depth);
    void ReadElements(Object& object, PrimitiveType type, std::size_t count, int depth);
    Slot ReadPrimitive(PrimitiveType type);

    std::string_view stream_;
    Cursor in_;
    TypeOracle typeOf_;
    std::int32_t rootId_ = 0;
    std::map<std::int32_t, Class> classes_;
    std::map<std::int32_t, Object> objects_;
};

}  // namespace varnock::platform::nrbf
