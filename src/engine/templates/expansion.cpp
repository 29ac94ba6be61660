/*
 * Turns a template file into one complete description without `use`, `with`, `params` or
 * `override` at the places where these are handled. ExpandFile fills in the parameters and passes
 * the result to ExpandObject, which expands the template named by `use` and merges the object's
 * own entries over it. Merge in turn calls ExpandObject for the children, so the functions recurse
 * down the tree. Parsed files are cached, and work is done on copies.
 */
#include "engine/templates/expansion.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/templates/parameters.h"
#include "engine/templates/parsing_ahead.h"
#include "engine/templates/registry.h"

namespace varnock {
namespace {

// Counts nested uses, not the depth of children. Sixteen uses inside each other still work, and
// the seventeenth fails, which ends a circle of templates.
constexpr int MAX_USE_DEPTH = 16;

Node ExpandObject(Node object, int depth);

std::unordered_map<std::string, Node>& ParsedFiles() {
    static std::unordered_map<std::string, Node> files;
    return files;
}

const Node& Parsed(const Template& source) {
    std::unordered_map<std::string, Node>& files = ParsedFiles();
    if (!files.contains(source.Path())) {
        // Uses the result of the early parse if there is one and otherwise reads the file now.
        std::optional<Node> ahead = ParsingAhead::Take(source);
        files.emplace(source.Path(), ahead ? std::move(*ahead) : Node::LoadContent(source.File()));
    }
    return files.at(source.Path());
}

std::optional<Node> Take(Node& map, std::string_view key) {
    Node* member = map.Find(key);
    if (!member) return std::nullopt;
    Node taken = std::move(*member);
    // Erasing moves the later items, so pointers into this map from an earlier Find are no longer
    // good.
    map.items.erase(map.items.begin() + (member - map.items.data()));
    return taken;
}

// An existing member is replaced where it stands, and a new one goes to the end. Setting the kind
// turns an empty node into a map.
void Put(Node& map, Node member) {
    Node* existing = map.Find(member.key);
    map.kind = Node::Kind::Map;
    (existing ? *existing : map.items.emplace_back()) = std::move(member);
}

/// Like GameObject::Find, on objects that are still only described.
Node* FindDescendant(Node& object, std::string_view path) {
    // Goes level by level, so the nearest match wins. For `crate/lid` it finds a `crate` and then
    // looks for `lid` at any depth below it; if there is none, the search goes on with the next
    // `crate`.
    const std::size_t slash = path.find('/');
    std::vector<Node*> queue{&object};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* children = queue[next]->Find("children");
        if (!children) continue;
        for (Node& child : children->items) {
            queue.push_back(&child);
            const Node* name = child.Find("name");
            if (!name || name->scalar != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return &child;
            if (Node* found = FindDescendant(child, path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

/// Properties and single settings are replaced, components and children are added.
void Merge(Node& object, Node changes, int depth) {
    // Taken out first, so that it isn't stored as a property, and applied last, so that it can
    // also reach children added by the same changes.
    const std::optional<Node> overrides = Take(changes, "override");
    for (Node& change : changes.items) {
        Node* existing = object.Find(change.key);
        if (change.key == "children") {
            if (!existing) Put(object, {.kind = Node::Kind::List, .key = "children"});
            for (const Node& child : change.AsList()) {
                // Looked up anew, because Put may have moved the object's items and `existing` may
                // be null.
                object.Find("children")->items.push_back(ExpandObject(child, depth));
            }
        } else if (existing && IsComponentKey(change.key)) {
            // Merges setting by setting: `{a: 5, b: 1}` changed by `{a: 8}` becomes `{a: 8, b:
            // 1}`.
            for (const Node& setting : change.AsMap()) Put(*existing, setting);
        } else {
            Put(object, std::move(change));
        }
    }
    if (!overrides) return;
    for (const Node& change : overrides->AsMap()) {
        Node* target = FindDescendant(object, change.key);
        if (!target) change.Fail("no object is named '" + change.key + "'");
        // The changes for a named object follow the same rules, so they can add children and hold
        // overrides of their own.
        Merge(*target, change, depth);
    }
}

Node ExpandFile(const Template& source, const Node& arguments, int depth) {
    // A copy, because the steps below take entries out and the cached file has to stay complete
    // for the next use.
    Node root = Parsed(source);
    Take(root, "notes");

    Node parameters = Take(root, "params").value_or(Node{});
    // Arguments replace the defaults under `params`. Only names declared there are accepted, so a
    // misspelt one fails instead of being ignored.
    for (const Node& argument : arguments.AsMap()) {
        if (!parameters.Find(argument.key)) {
            argument.Fail("'" + source.Path() + "' has no parameter '" + argument.key + "'");
        }
        Put(parameters, argument);
    }
    SubstituteParameters(root, parameters);

    // Without a name the file's own is used: `levels/north/cave` gives `cave`. It is set before
    // the expansion, so it wins over the name that comes from a base template.
    if (!root.Find("name")) {
        const std::string fileName = source.Path().substr(source.Path().rfind('/') + 1);
        Put(root, {.kind = Node::Kind::Scalar, .key = "name", .scalar = fileName});
    }
    return ExpandObject(std::move(root), depth);
}

Node ExpandObject(Node object, int depth) {
    // An object without `use` is merged into this empty map, which still expands its children.
    // File and line are kept for error messages.
    Node expanded{.kind = Node::Kind::Map, .file = object.file, .line = object.line};
    if (const std::optional<Node> use = Take(object, "use")) {
        if (depth == MAX_USE_DEPTH) use->Fail("'" + use->scalar + "' ends up using itself");
        const Template base(use->AsString());
        if (!base.Exists()) use->Fail("unknown template '" + use->scalar + "'");
        expanded = ExpandFile(base, Take(object, "with").value_or(Node{}), depth + 1);
    }
    Merge(expanded, std::move(object), depth);
    return expanded;
}

}  // namespace

bool IsComponentKey(const std::string& key) {
    return (key[0] >= 'A' && key[0] <= 'Z') || Registry::Find(key);
}

Node ExpandTemplate(const Template& source) {
    Node expanded = ExpandFile(source, Node{}, 0);
    // No template uses a level, and its prototype is kept.
    if (source.Path().starts_with("levels/")) ParsedFiles().erase(source.Path());
    return expanded;
}

}  // namespace varnock
