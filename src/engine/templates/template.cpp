/*
 * Turns a template's path into a sleeping prototype object, built on first request and kept for
 * later ones. Prototype expands the template's tree and passes it to a Builder, which makes all
 * objects and their components first, then reads the settings, then validates. `components_`
 * carries each component with its node from the first pass to the other two.
 */
#include "engine/templates/template.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/templates/expansion.h"
#include "engine/templates/registry.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

/// Makes sleeping objects from an expanded template. Settings are read last, when every object that they may
/// refer to exists.
class Builder {
public:
    std::unique_ptr<GameObject> Build(const Node& root) {
        std::unique_ptr<GameObject> object = GameObject::CreateSleeping();
        Fill(*object, root);
        for (auto& [component, node] : components_) ReadSettings(*component, node);
        // A loop of its own, so that a component's check can rely on the settings of all the
        // others.
        for (auto& [component, node] : components_) Validate(*component, node);
        return object;
    }

private:
    // Without a scope, so it suits plain values only, not references to other objects.
    template <class T>
    static T Read(const Node& node) {
        T value{};
        ReadSetting(value, node, nullptr);
        return value;
    }

    void Fill(GameObject& object, const Node& description) {
        for (const Node& member : description.AsMap()) {
            if (IsComponentKey(member.key)) {
                AddComponent(object, member);
            } else if (member.key != "children" && member.key != "z") {
                SetProperty(object, member);
            }
        }
        // Applied after the loop, since a position of `[3, 4]` sets z to 0 and would undo a `z`
        // written above it.
        if (const Node* z = description.Find("z")) object.SetLocalZ(z->AsFloat());
        if (const Node* children = description.Find("children")) {
            for (const Node& node : children->AsList()) {
                GameObject& child = GameObject::Create("", object);
                // By now the parent's own `layer` has been read, wherever it stood in the map. The
                // child starts with it and may replace it in Fill.
                child.layer = object.layer;
                Fill(child, node);
            }
        }
    }

    static void SetProperty(GameObject& object, const Node& node) {
        if (node.key == "name") {
            object.name = node.AsString();
        } else if (node.key == "tag") {
            object.tag = node.AsString();
        } else if (node.key == "layer") {
            object.layer = Layers::Find(node.AsString());
            if (object.layer < 0) node.Fail("unknown layer '" + node.scalar + "'");
        } else if (node.key == "active") {
            object.SetActive(node.AsBool());
        } else if (node.key == "space") {
            object.SetSpace(Read<Space>(node));
        } else if (node.key == "position") {
            object.SetLocalPosition(Read<Vec3>(node));
        } else if (node.key == "rotation") {
            object.SetLocalRotation(node.AsFloat());
        } else if (node.key == "scale") {
            object.SetLocalScale(Read<Vec2>(node));
        } else {
            node.Fail("unknown property '" + node.key + "'");
        }
    }

    void AddComponent(GameObject& object, const Node& node) {
        // What follows `#` only keeps the keys apart: `Sprite` and `Sprite#2` are both of type
        // `Sprite`.
        const std::string type = node.key.substr(0, node.key.find('#'));
        const Component::Factory factory = Registry::Find(type);
        if (!factory) node.Fail("unknown component '" + type + "'");
        components_.emplace_back(object.AddComponent(factory), node);
    }

    static void ReadSettings(Component& component, const Node& node) {
        bool enabled = true;
        Settings settings = Settings::Of(component);
        // Every component takes `enabled` without declaring it. It is bound to the local variable,
        // true unless given, and applied only when the other settings are in place. Were a
        // component to declare the same name, its own field would be found first.
        settings.Add("enabled", enabled);
        settings.Read(node, &component.Object());
        component.SetEnabled(enabled);
    }

    static void Validate(const Component& component, const Node& node) {
        try {
            component.Validate();
        } catch (const std::exception& failure) {
            // Raised again on the component's node, so that the failure is tied to its place in
            // the template.
            node.Fail(failure.what());
        }
    }

    std::vector<std::pair<Ref<Component>, Node>> components_;
};

}  // namespace

Template::Template(std::string path) : path_(std::move(path)) {
    // Paths that differ only in case become one, and so share a file and a prototype. The letter
    // is taken as unsigned because `tolower` is undefined for negative values.
    std::ranges::transform(path_, path_.begin(), [](unsigned char letter) { return std::tolower(letter); });
}

std::string Template::File() const {
    // `levels/cave` gives `levels/cave.yaml`, while `props/lamp` gives
    // `templates/props/lamp.yaml`.
    return (path_.starts_with("levels/") ? "" : "templates/") + path_ + ".yaml";
}

bool Template::Exists() const {
    return std::filesystem::exists(Content::Path(File()));
}

const GameObject& Template::Prototype() const {
    static std::unordered_map<std::string, std::unique_ptr<GameObject>> prototypes;
    if (const auto known = prototypes.find(path_); known != prototypes.end()) return *known->second;

    std::unique_ptr<GameObject> prototype = Builder().Build(ExpandTemplate(*this));
    // Stored only once it is complete: if expanding or building throws, no entry is left and the
    // next call tries again.
    return *(prototypes[path_] = std::move(prototype));
}

void ReadSetting(Template& value, const Node& node, GameObject*) {
    value = node.IsNull() ? Template() : Template(node.AsString());
    // Only looks for the file and builds nothing, so templates may name each other in settings
    // without an endless loop. An empty setting gives an empty template and passes.
    if (value && !value.Exists()) node.Fail("unknown template '" + node.scalar + "'");
}

}  // namespace varnock
