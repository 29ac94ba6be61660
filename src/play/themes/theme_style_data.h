#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/templates/template.h"
#include "framework/game_types.h"
#include "play/themes/theme_types.h"

namespace varnock {

struct ThemeStyle {
    varnock::ThemeType ThemeType = varnock::ThemeType::Max;
    Template bgPrefab;
    Template groundPrefab;
    std::vector<Template> cloudPrefabs;

    void Declare(Settings& settings);
};

/// How the worlds look: content/config/theme_style_data.yaml.
struct ThemeStyleData {
    std::vector<ThemeStyle> ThemeStyles;
    /// The picture on each world's card, and the large one that announces it.
    std::vector<Sprite> ChapterSketch;
    std::vector<Sprite> ChapterSketchMax;
    std::vector<Template> bottleCtrls;

    void Declare(Settings& settings);

    /// Null when the theme has no style.
    const ThemeStyle* GetThemePrefab(ThemeType type) const;
    // Beyond their lists, these give the first entry.
    const Sprite& GetChatperSketch(GameMode gameMode) const;
    const Sprite& GetChatperSketchMax(GameMode gameMode) const;
    const Template& GetBottleWithType(BottleType type) const;
};

}  // namespace varnock
