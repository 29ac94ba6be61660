#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content.h"

namespace varnock {

/// A piece of a YAML file that remembers where it was written. Reading it as something that it is not
/// throws a ContentError that names that place.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// Its key, when it is a member of a map.
    std::string key;
    std::string scalar;
    /// A list's items or a map's members, in the file's order.
    std::vector<Node> items;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Reads a file of the content folder, such as "config/settings.yaml".
    static Node LoadContent(const std::string& relativePath);
    static Node LoadFile(const std::filesystem::path& path);
    static Node Parse(const std::string& yaml, std::string fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsString() const;
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    /// A null node counts as an empty list or map.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    /// A map's member, or null.
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// A map's member that must be there.
    const Node& operator[](std::string_view name) const;

    [[noreturn]] void Fail(std::string_view cause) const;
};

}  // namespace varnock
