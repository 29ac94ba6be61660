/*
 * Answers each setting from two trees: the build's, which decides what keys exist, and the
 * overrides, which win where they can be read. The getters lead to Get, which falls back to the
 * built value when reading an override throws a ContentError; the same error on a built value
 * reaches the caller. Overrides come from the data folder's file at construction and later from
 * Set.
 */
#include "platform/settings.h"

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/names.h"

namespace varnock::platform {

Settings::Settings(const std::filesystem::path& dataFolder)
    : built_(Node::LoadContent("config/settings.yaml")) {
    const std::filesystem::path path = dataFolder / "settings.yaml";
    // An empty folder would make the path relative to the working directory, so it is ruled out
    // first. With an error code, exists does not throw but answers false.
    if (std::error_code ignored; dataFolder.empty() || !std::filesystem::exists(path, ignored)) return;
    Log::Guard([&] {
        Node file = Node::LoadFile(path);
        for (const Node& setting : file.AsMap()) {
            if (!built_.Find(setting.key))
                Log::Warning("{}:{}: there is no setting '{}'", path.string(), setting.line, setting.key);
        }
        // Comes last, so a throw while loading leaves the overrides empty.
        overrides_ = std::move(file);
    });
}

template <class Reader>
auto Settings::Get(std::string_view key, Reader read) const {
    // Looked up before the override, so that a key unknown to the build fails even if the data
    // folder's file has it.
    const Node& built = built_[key];
    if (const Node* overridden = overrides_.Find(key)) {
        try {
            return read(*overridden);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
    return read(built);
}

std::string Settings::GetString(std::string_view key) const {
    return Get(key, [](const Node& node) { return node.IsNull() ? std::string() : node.AsString(); });
}

bool Settings::GetBool(std::string_view key) const {
    return Get(key, [](const Node& node) { return node.AsBool(); });
}

std::vector<std::string> Settings::GetList(std::string_view key) const {
    return Get(key, [](const Node& node) {
        std::vector<std::string> list;
        for (const Node& item : node.AsList()) list.push_back(item.AsString());
        return list;
    });
}

void Settings::Set(std::string_view key, std::string value) {
    // Without a file the overrides are still a default node, which has to become a map first.
    // Erasing the old entry then keeps the key from appearing twice.
    overrides_.kind = Node::Kind::Map;
    std::erase_if(overrides_.items, [&](const Node& setting) { return setting.key == key; });
    overrides_.items.push_back(
        {.kind = Node::Kind::Scalar, .key = std::string(key), .scalar = std::move(value)});
}

PlatformKind Settings::Platform() const {
    return Get("platform", [](const Node& node) {
        const auto kind = ParseEnum<PlatformKind>(node.AsString());
        // Failing inside the reader lets Get treat an unknown name like any other bad override.
        if (!kind) node.Fail(fmt::format("there is no platform '{}'", node.scalar));
        return *kind;
    });
}

std::string Settings::SystemLanguage() const {
    if (std::string chosen = GetString("language"); !chosen.empty()) return chosen;
    // SDL's list starts with the most preferred locale and belongs to the caller, hence SDL_free.
    // It is null when SDL cannot tell, which leads to "en".
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

}  // namespace varnock::platform
