#pragma once

#include <map>
#include <string>

#include "engine/templates/settings.h"

namespace varnock {

/// Names a record in the content folder, such as "config/levels_data". It is read on first use, which throws
/// a ContentError if it is wrong or unset, and then lives for the process. T may be incomplete until then.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string path) : path_(std::move(path)) {}

    explicit operator bool() const { return !path_.empty(); }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        static std::map<std::string, T> records;
        if (!records.contains(path_)) records.emplace(path_, LoadRecord<T>(path_));
        return records.at(path_);
    }

private:
    std::string path_;
};

template <class T>
void ReadSetting(Asset<T>& value, const Node& node, GameObject*) {
    value = node.IsNull() ? Asset<T>() : Asset<T>(node.AsString());
    if (value && !std::filesystem::exists(Content::Path(node.scalar + ".yaml"))) {
        node.Fail("unknown record '" + node.scalar + "'");
    }
}

}  // namespace varnock
