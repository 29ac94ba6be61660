/*
 * Turns nodes into typed values and stores them in the fields that a class has declared.
 * Settings::Read matches each member of a map to a field by name and calls that field's reader,
 * which leads to a ReadSetting overload; records and lists lead back here for their parts. Input
 * of the wrong shape or with an unknown name is reported on the node where it stands.
 */
#include "engine/templates/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace varnock {
namespace {

/// A list of `least` to N numbers; the missing ones keep the values of `numbers`.
template <int N>
glm::vec<N, float> ReadNumbers(const Node& node, int least, glm::vec<N, float> numbers) {
    const int count = node.IsList() ? static_cast<int>(node.items.size()) : 0;
    if (count < least || count > N) node.Fail(fmt::format("expected a list of {} numbers", least));
    // With least 2 and zeros to start from, `[3, 4]` becomes (3, 4, 0). A colour of three numbers
    // keeps the alpha of WHITE.
    for (int index = 0; index < count; ++index) numbers[index] = node.items[index].AsFloat();
    return numbers;
}

}  // namespace

void Settings::Read(const Node& map, GameObject* scope) const {
    for (const Node& member : map.AsMap()) {
        const auto field = std::ranges::find(fields_, member.key, &Field::name);
        if (field == fields_.end()) member.Fail(fmt::format("unknown setting '{}'", member.key));
        field->read(field->value, member, scope);
    }
    // Fields that the map leaves out keep their values, so a required one is checked in the map:
    // its value alone would not show whether it was given.
    for (const Field& field : fields_) {
        if (field.required && map[field.name].IsNull()) map.Fail(fmt::format("'{}' is empty", field.name));
    }
}

// Fields are paired by position, so both sides must come from the same Declare, adding the same
// fields in the same order.
void Settings::CopyFrom(const Settings& original, const CopyMap& copies) const {
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        fields_[index].copy(fields_[index].value, original.fields_[index].value, copies);
    }
}

const Settings::Binder* Settings::FindOperation(std::string_view name) const {
    for (const auto& [operation, binder] : operations_) {
        // The pointer leads into `operations_`, so it holds only while these Settings live and no
        // operation is added.
        if (operation == name) return &binder;
    }
    return nullptr;
}

void ReadSetting(bool& value, const Node& node, GameObject*) {
    value = node.AsBool();
}

void ReadSetting(int& value, const Node& node, GameObject*) {
    value = node.AsInt();
}

void ReadSetting(float& value, const Node& node, GameObject*) {
    value = node.AsFloat();
}

void ReadSetting(std::string& value, const Node& node, GameObject*) {
    value = node.IsNull() ? "" : node.AsString();
}

void ReadSetting(Vec2& value, const Node& node, GameObject*) {
    value = node.IsScalar() ? Vec2(node.AsFloat()) : ReadNumbers(node, 2, Vec2());
}

void ReadSetting(Vec3& value, const Node& node, GameObject*) {
    value = ReadNumbers(node, 2, Vec3(0));
}

void ReadSetting(Color& value, const Node& node, GameObject*) {
    if (!node.IsScalar()) {
        value = ReadNumbers(node, 3, WHITE);
        return;
    }
    const auto color = node.scalar.starts_with('#') ? ParseHexColor(node.scalar.substr(1)) : std::nullopt;
    if (!color) node.Fail(fmt::format("'{}' is not a colour", node.scalar));
    value = *color;
}

void ReadSetting(Rect& value, const Node& node, GameObject*) {
    const glm::vec4 edges = ReadNumbers(node, 4, glm::vec4());
    value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

void ReadSetting(LayerMask& value, const Node& node, GameObject*) {
    // Cleared first, so the listed layers replace the default. Layers 0 and 3 give bits 1 and 8,
    // together 9.
    value.bits = 0;
    for (const Node& name : ListItems(node)) {
        const int layer = Layers::Find(name.AsString());
        if (layer < 0) name.Fail(fmt::format("unknown layer '{}'", name.scalar));
        value.bits |= 1u << layer;
    }
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fill 32 bits. Parsing that stops before the end has met a character
    // that is no hex digit.
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get a full alpha: `ff8000` becomes 0xFF8000FF, which is split into 255, 128, 0
    // and 255.
    if (digits.size() == 6) bits = bits << 8 | 0xFF;
    return Color(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
}

GameObject& ResolveObject(std::string_view path, const Node& place, GameObject* scope) {
    if (scope && path == ".") return *scope;
    if (scope && path == ".." && scope->Parent()) return *scope->Parent();
    // At each level the objects below are tried before the object's own name, so a child wins over
    // an ancestor that shares its name. Without a scope the loop does not run and the name fails.
    for (Ref<GameObject> around = scope; around; around = around->Parent()) {
        if (const Ref<GameObject> found = around->Find(path)) return *found;
        if (around->name == path) return *around;
    }
    place.Fail(fmt::format("no object is named '{}'", path));
}

std::vector<Node> ListItems(const Node& node) {
    if (!node.IsScalar()) return node.AsList();

    const std::string& text = node.scalar;
    const std::size_t open = text.find('{');
    int first = 0;
    int last = 0;
    int length = 0;
    // `%n` is reached only when the whole range has matched, closing brace included, so a length
    // of 0 means an ordinary text. The width of three characters keeps the bounds within -99 and
    // 999.
    if (open != std::string::npos) std::sscanf(text.c_str() + open, "{%3d..%3d}%n", &first, &last, &length);
    if (length == 0) return {node};

    std::vector<Node> items;
    // For `bird_{0..3}`, `open` is 5 and `length` 6, giving `bird_0` to `bird_3`. A range that
    // runs backwards gives an empty list.
    for (int number = first; number <= last; ++number) {
        items.emplace_back(node).scalar.replace(open, length, std::to_string(number));
    }
    return items;
}

}  // namespace varnock
