#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/scene/game_object.h"

namespace varnock {

/// Names a template by its resource path; content/templates/README.md describes the format. The file is read
/// and checked on first use, which throws a ContentError if it is missing or wrong.
class Template {
public:
    Template() = default;
    /// "prefabs/coin" is content/templates/prefabs/coin.yaml and "levels/forest/lob" is
    /// content/levels/forest/lob.yaml. Upper and lower case are the same.
    explicit Template(std::string path);

    /// False when no path is set.
    explicit operator bool() const { return !path_.empty(); }
    bool Exists() const;
    const std::string& Path() const { return path_; }
    /// The file, relative to the content folder.
    std::string File() const;

    /// The template's objects, outside the scene and asleep: for reading their settings.
    const GameObject& Prototype() const;
    const std::string& Name() const { return Prototype().name; }

    /// A new instance with the template's local placement.
    GameObject& Instantiate(Ref<GameObject> parent = {}, const GameObject::Prepare& prepare = {}) const {
        return Prototype().Copy(parent, prepare);
    }

    bool operator==(const Template&) const = default;

private:
    std::string path_;
};

void ReadSetting(Template& value, const Node& node, GameObject*);

}  // namespace varnock
