#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"
#include "engine/core/node.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace varnock {

/// The settings and operations of one component or record, as its `Declare` names them:
///
///     void Declare(Settings& settings) override {
///         settings.Add("speed", speed);
///         settings.Require("target", target);
///         settings.Operation("Jump", this, &Frog::Jump);
///     }
///
/// A setting may be of any type that has a `ReadSetting` overload, which includes records with a `Declare`.
class Settings {
public:
    /// Reads the argument that a template gives, if any, and returns the call to make.
    using Binder = std::function<std::function<void()>(const Node& argument)>;

    template <class T>
    static Settings Of(T& owner) {
        Settings settings;
        owner.Declare(settings);
        return settings;
    }

    template <class T>
    void Add(std::string_view name, T& value);

    /// A setting that a template must give.
    template <class T>
    void Require(std::string_view name, T& value) {
        Add(name, value);
        fields_.back().required = true;
    }

    /// Offers a member function with at most one parameter to `Event` settings.
    template <class Self, class Class, class Result, class... Argument>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Argument...));

    /// `scope` is the object from which names are looked up; null outside a template.
    void Read(const Node& map, GameObject* scope) const;
    void CopyFrom(const Settings& original, const CopyMap& copies) const;
    const Binder* FindOperation(std::string_view name) const;

private:
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(void* value, const Node& node, GameObject* scope);
        void (*copy)(void* value, void* original, const CopyMap& copies);
        bool required = false;
    };

    std::vector<Field> fields_;
    std::vector<std::pair<std::string_view, Binder>> operations_;
};

template <class T>
concept Record = requires(T record, Settings settings) {
    record.Declare(settings);
};

void ReadSetting(bool& value, const Node& node, GameObject*);
void ReadSetting(int& value, const Node& node, GameObject*);
void ReadSetting(float& value, const Node& node, GameObject*);
void ReadSetting(std::string& value, const Node& node, GameObject*);
/// [x, y], or one number for both.
void ReadSetting(Vec2& value, const Node& node, GameObject*);
/// [x, y] or [x, y, z].
void ReadSetting(Vec3& value, const Node& node, GameObject*);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
void ReadSetting(Color& value, const Node& node, GameObject*);
/// [left, bottom, right, top].
void ReadSetting(Rect& value, const Node& node, GameObject*);
void ReadSetting(LayerMask& value, const Node& node, GameObject*);

/// "rrggbb" or "rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view digits);

/// The object that a template means by a name: "." is the scope, ".." its parent, and any other name or path
/// the nearest match, looking below the scope first and then below each object above it.
GameObject& ResolveObject(std::string_view path, const Node& place, GameObject* scope);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadSetting(Enum& value, const Node& node, GameObject*) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(node.AsString());
    if (!parsed) node.Fail("unknown " + TypeName(typeid(Enum)) + " '" + node.scalar + "'");
    value = *parsed;
}

template <class T>
void ReadSetting(Ref<T>& value, const Node& node, GameObject* scope) {
    value = nullptr;
    if (node.IsNull()) return;
    GameObject& object = ResolveObject(node.AsString(), node, scope);
    if constexpr (std::is_same_v<T, GameObject>) {
        value = object;
    } else {
        value = object.GetComponent<T>();
        if (!value) node.Fail("'" + object.name + "' has no " + TypeName(typeid(T)));
    }
}

template <Record T>
void ReadSetting(T& value, const Node& node, GameObject* scope) {
    Settings::Of(value).Read(node, scope);
}

template <class T>
void ReadSetting(std::optional<T>& value, const Node& node, GameObject* scope) {
    value.reset();
    if (!node.IsNull()) ReadSetting(value.emplace(), node, scope);
}

/// A list's items. A single text with a range, such as "bird_{0..3}", stands for the four names.
std::vector<Node> ListItems(const Node& node);

template <class T>
void ReadSetting(std::vector<T>& values, const Node& node, GameObject* scope) {
    values.clear();
    for (const Node& item : ListItems(node)) ReadSetting(values.emplace_back(), item, scope);
}

template <class T>
void ReadSetting(std::map<std::string, T>& values, const Node& node, GameObject* scope) {
    values.clear();
    for (const Node& member : node.AsMap()) ReadSetting(values[member.key], member, scope);
}

template <class T>
void CopySetting(T& value, T& original, const CopyMap& copies) {
    if constexpr (Record<T>) {
        Settings::Of(value).CopyFrom(Settings::Of(original), copies);
    } else {
        value = original;
    }
}

template <class T>
void CopySetting(Ref<T>& value, Ref<T>& original, const CopyMap& copies) {
    const auto copy = copies.find(original.Get());
    value = copy == copies.end() ? original : Ref<T>(static_cast<T*>(copy->second));
}

template <class T>
void CopySetting(std::vector<T>& values, std::vector<T>& originals, const CopyMap& copies) {
    values.clear();
    for (T& original : originals) CopySetting(values.emplace_back(), original, copies);
}

template <class T>
void CopySetting(std::map<std::string, T>& values, std::map<std::string, T>& originals,
                 const CopyMap& copies) {
    values.clear();
    for (auto& [key, original] : originals) CopySetting(values[key], original, copies);
}

template <class T>
void Settings::Add(std::string_view name, T& value) {
    fields_.push_back({
        .name = name,
        .value = &value,
        .read = [](void* to, const Node& node,
                   GameObject* scope) { ReadSetting(*static_cast<T*>(to), node, scope); },
        .copy =
            [](void* to, void* from, const CopyMap& copies) {
                CopySetting(*static_cast<T*>(to), *static_cast<T*>(from), copies);
            },
    });
}

template <class Self, class Class, class Result, class... Argument>
void Settings::Operation(std::string_view name, Self* self, Result (Class::*method)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1);
    operations_.emplace_back(name, [=](const Node& argument) -> std::function<void()> {
        if constexpr (sizeof...(Argument) == 0) {
            if (!argument.IsNull()) argument.Fail("this operation takes no argument");
            return [=] { (self->*method)(); };
        } else {
            std::common_type_t<std::decay_t<Argument>...> value{};
            ReadSetting(value, argument, nullptr);
            return [=] { (self->*method)(value); };
        }
    });
}

/// Reads a record from content/PATH.yaml, such as "config/project_setting". Throws a ContentError.
template <Record T>
T LoadRecord(const std::string& path) {
    T record;
    ReadSetting(record, Node::LoadContent(path + ".yaml"), nullptr);
    return record;
}

}  // namespace varnock
