/*
 * Loads the look of the themes from settings and answers lookups in it. Styles are searched by
 * their theme and may be missing, while sketches and bottles are picked by using an enum value as
 * a list index.
 */
#include "play/themes/theme_style_data.h"

#include <algorithm>

#include "engine/templates/settings.h"

namespace varnock {
namespace {

template <class T, class Enum>
const T& EntryOrFirst(const std::vector<T>& list, Enum key) {
    // A negative key turns into a huge unsigned index and so also falls back to entry 0. With
    // three entries, bottle_5 has index 4 and gives the first; an empty list makes at() throw.
    const auto index = static_cast<std::size_t>(key);
    return list.at(index < list.size() ? index : 0);
}

}  // namespace

void ThemeStyle::Declare(Settings& settings) {
    settings.Require("ThemeType", ThemeType);
    settings.Add("bgPrefab", bgPrefab);
    settings.Add("groundPrefab", groundPrefab);
    settings.Add("cloudPrefabs", cloudPrefabs);
}

void ThemeStyleData::Declare(Settings& settings) {
    settings.Require("ThemeStyles", ThemeStyles);
    settings.Require("ChapterSketch", ChapterSketch);
    settings.Require("ChapterSketchMax", ChapterSketchMax);
    settings.Require("bottleCtrls", bottleCtrls);
}

const ThemeStyle* ThemeStyleData::GetThemePrefab(ThemeType type) const {
    const auto style = std::ranges::find(ThemeStyles, type, &ThemeStyle::ThemeType);
    // The pointer leads into ThemeStyles and is good only until that list changes.
    return style == ThemeStyles.end() ? nullptr : &*style;
}

const Sprite& ThemeStyleData::GetChatperSketch(GameMode gameMode) const {
    return EntryOrFirst(ChapterSketch, gameMode);
}

const Sprite& ThemeStyleData::GetChatperSketchMax(GameMode gameMode) const {
    return EntryOrFirst(ChapterSketchMax, gameMode);
}

const Template& ThemeStyleData::GetBottleWithType(BottleType type) const {
    return EntryOrFirst(bottleCtrls, type);
}

}  // namespace varnock
