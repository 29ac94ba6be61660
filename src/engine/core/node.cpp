/*
 * Turns YAML text into a tree of nodes that know their file and line, so that a wrong value can be
 * reported where it stands. The text is read whole, parsed by yaml-cpp and copied into nodes,
 * which need nothing of yaml-cpp afterwards. Kinds and number formats are checked only when a
 * value is asked for, and a fault in a node ends in Fail, which throws.
 */
#include "engine/core/node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace varnock {
namespace {

// An alias can make a node contain itself.
constexpr int MAX_NESTING = 64;

Node Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int depth) {
    // yaml-cpp counts lines from 0. The nodes of one document share a single copy of the file
    // name.
    Node node{.file = file, .line = source.Mark().line + 1};
    if (depth > MAX_NESTING) node.Fail("nested too deeply");

    if (source.IsScalar()) {
        node.kind = Node::Kind::Scalar;
        node.scalar = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const auto& item : source) node.items.push_back(Convert(item, file, depth + 1));
    } else if (source.IsMap()) {
        node.kind = Node::Kind::Map;
        for (const auto& member : source) {
            Node item = Convert(member.second, file, depth + 1);
            item.key = member.first.Scalar();
            item.line = member.first.Mark().line + 1;
            if (node.Find(item.key)) item.Fail(fmt::format("'{}' is given twice", item.key));
            node.items.push_back(std::move(item));
        }
    }
    return node;
}

// The path is what gets opened and the name is what the error shows, so a file from an overlay is
// still reported under "content/".
std::string ReadText(const std::filesystem::path& path, std::string_view name) {
    std::ifstream file(path);
    if (!file) throw ContentError(fmt::format("{}: the file cannot be read", name));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

template <class Number>
Number ParseNumber(const Node& node, std::string_view expected) {
    const std::string& text = node.AsString();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" stops at the "p" and fails, as does "1.5" read as a
    // whole number. The last test refuses "inf" and "nan", which from_chars accepts for a float.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        node.Fail(fmt::format("expected {}, found '{}'", expected, text));
    }
    return number;
}

}  // namespace

Node Node::LoadContent(const std::string& relativePath) {
    const std::string name = "content/" + relativePath;
    return Parse(ReadText(Content::Path(relativePath), name), name);
}

Node Node::LoadFile(const std::filesystem::path& path) {
    return Parse(ReadText(path, path.string()), path.string());
}

Node Node::Parse(const std::string& yaml, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return Convert(YAML::Load(yaml), file, 0);
    } catch (const YAML::Exception& failure) {
        // Only yaml-cpp's own errors come here; a ContentError from Convert already has its line
        // and passes through. Fail throws, so nothing needs to be returned.
        Node{.file = file, .line = failure.mark.line + 1}.Fail(failure.msg);
    }
}

const std::string& Node::AsString() const {
    if (!IsScalar()) Fail("expected a single value");
    return scalar;
}

int Node::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

float Node::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

bool Node::AsBool() const {
    // AsString comes first because it checks the kind; after it the scalar can be read directly.
    // Other spellings, such as "True" or "yes", fail.
    if (AsString() != "true" && scalar != "false") {
        Fail(fmt::format("expected true or false, found '{}'", scalar));
    }
    return scalar == "true";
}

const std::vector<Node>& Node::AsList() const {
    // Null counts as an empty list, so a key with nothing after it is allowed.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return items;
}

// Searches the members in order. Null has none and gives nullptr, while a scalar or a list fails.
// The result points into the items, so adding a member can invalidate it.
const Node* Node::Find(std::string_view name) const {
    const auto found = std::ranges::find(AsMap(), name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name) {
    // as_const picks the other overload; without it this one would call itself without end.
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

const Node& Node::operator[](std::string_view name) const {
    const Node* member = Find(name);
    if (!member) Fail(fmt::format("'{}' is missing", name));
    return *member;
}

void Node::Fail(std::string_view cause) const {
    // Reads like "content/config/settings.yaml:12: 'volume' is missing", with "?" for a node that
    // has no file.
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, cause));
}

}  // namespace varnock
