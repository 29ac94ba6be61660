#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "framework/game_types.h"
#include "play/themes/theme_types.h"

namespace varnock {

/// The levels of one round, in play order. In a file: a list of level paths.
struct RoundLevels {
    std::vector<Template> levels;
};

void ReadSetting(RoundLevels& round, const Node& node, GameObject*);

/// One world.
struct ChapterInfo {
    static constexpr int ROUNDS_PER_THEME = 60;
    static constexpr int THEME_COUNT = 3;

    std::vector<varnock::ThemeType> ThemeType;
    varnock::BottleType BottleType = varnock::BottleType::bottle_1;
    std::vector<RoundLevels> Rounds;

    void Declare(Settings& settings);
    int RoundCount() const { return static_cast<int>(Rounds.size()); }
    varnock::ThemeType GetThemeType(int round) const;
};

/// Which levels make up each round of each world: content/config/levels_data.yaml.
struct LevelsData {
    /// When set, it stands in for every level of every round.
    Template testLevel;
    Template tutorialLevel;
    /// Shown behind menus and results.
    Template emptyLevel;
    Template firstLevel;
    /// The only level of a reward round.
    Template giftLevel;
    std::vector<Template> default_levels;
    std::vector<Template> default_easy_levels;
    ChapterInfo ChapterInfo_1;
    ChapterInfo ChapterInfo_2;
    ChapterInfo ChapterInfo_3;

    void Declare(Settings& settings);

    /// A mode without a world is logged as an error and gets the forest.
    const ChapterInfo& GetChapterInfo(GameMode mode) const;
    /// The round's levels and the sum of their `dificulty`. Null, and an error in the log, for a round that
    /// the world does not have.
    const std::vector<Template>* GetLevels(GameMode mode, int round, int& roundDificult,
                                           bool& isLastRound) const;
};

}  // namespace varnock
