/*
 * Turns a stream into a record shaped like the blank that the caller passes in. The blank's
 * members tell the graph how to read primitives whose type the stream leaves out, its class name
 * has to match the root's, and its values remain wherever the root has no such member. Each member
 * that is found goes to the Assign overload for its type: plain values come straight from the
 * slot, while a list is followed through two references, to the list object and on to its array.
 */
#include <algorithm>

#include "platform/nrbf/nrbf.h"
#include "platform/nrbf/object_graph.h"

namespace varnock::platform::nrbf {

namespace {

template <class T>
T As(const ObjectGraph::Slot* slot, std::string_view member) {
    // std::get_if answers null for a null slot as well, so a list object that lacks one of its
    // fields ends in this same error.
    const T* value = std::get_if<T>(slot);
    if (!value) throw FormatError("member " + std::string(member) + " is of the wrong type");
    return *value;
}

template <class T>
void Assign(T& value, const ObjectGraph&, const ObjectGraph::Slot* slot, std::string_view member) {
    value = As<T>(slot, member);
}

template <class Element>
void Assign(std::vector<Element>& value, const ObjectGraph& graph, const ObjectGraph::Slot* slot,
            std::string_view member) {
    constexpr bool OF_DATES = std::is_same_v<Element, Date>;
    const ObjectGraph::Object& list = graph.Resolve(As<ObjectGraph::Reference>(slot, member));
    if (!list.className.starts_with(LIST_CLASS))
        throw FormatError("member " + std::string(member) + " is not a list");

    const ObjectGraph::Object& array =
        graph.Resolve(As<ObjectGraph::Reference>(list.Find(LIST_ITEMS), member));
    // A negative size becomes a huge unsigned number and fails the check below, before resize
    // could ask for that much memory. The array may be longer than the list: 32 bytes of Int32
    // hold 8 elements, and a size of 5 reads the first 5.
    const auto size = static_cast<std::size_t>(As<std::int32_t>(list.Find(LIST_SIZE), member));
    if (array.elementType != (OF_DATES ? PrimitiveType::DateTime : PrimitiveType::Int32) ||
        size > array.elements.size() / sizeof(Element)) {
        throw FormatError("list " + std::string(member) + " does not match its array");
    }

    Cursor in(array.elements);
    value.resize(size);
    for (Element& element : value) {
        if constexpr (OF_DATES)
            element.bits = in.Read<std::uint64_t>();
        else
            element = in.Read<Element>();
    }
}

PrimitiveType ExpectedType(const Record& record, std::string_view name) {
    // The graph asks by member name alone, without the class, so the list's own fields are matched
    // before the record's members.
    if (name == LIST_SIZE || name == LIST_VERSION) return PrimitiveType::Int32;
    const auto member = std::ranges::find(record.members, name, &Member::name);
    if (member == record.members.end()) return PrimitiveType::None;
    if (std::holds_alternative<bool>(member->value)) return PrimitiveType::Boolean;
    if (std::holds_alternative<std::int32_t>(member->value)) return PrimitiveType::Int32;
    if (std::holds_alternative<Date>(member->value)) return PrimitiveType::DateTime;
    return PrimitiveType::None;
}

}  // namespace

Record Read(std::string_view stream, Record blank) {
    const ObjectGraph graph(stream, [&](std::string_view name) { return ExpectedType(blank, name); });
    const ObjectGraph::Object& root = graph.Root();
    if (root.className != blank.className) throw FormatError("the stream does not hold a " + blank.className);

    for (Member& member : blank.members) {
        if (const ObjectGraph::Slot* slot = root.Find(member.name)) {
            std::visit([&](auto& value) { Assign(value, graph, slot, member.name); }, member.value);
        }
    }
    return blank;
}

}  // namespace varnock::platform::nrbf
