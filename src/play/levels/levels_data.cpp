/*
 * Maps a game mode and a round number to the levels to play. GetChapterInfo picks the world, and
 * GetLevels picks the round in it and adds up its difficulty. Rounds count from 0, and the pointer
 * returned leads into this data, so it must not outlive it.
 */
#include "play/levels/levels_data.h"

#include "engine/core/log.h"
#include "engine/templates/settings.h"
#include "play/levels/level.h"

namespace varnock {

void ReadSetting(RoundLevels& round, const Node& node, GameObject*) {
    ReadSetting(round.levels, node, nullptr);
    if (round.levels.empty()) node.Fail("a round needs a level");
}

void ChapterInfo::Declare(Settings& settings) {
    settings.Require("ThemeType", ThemeType);
    settings.Add("BottleType", BottleType);
    settings.Require("Rounds", Rounds);
}

ThemeType ChapterInfo::GetThemeType(int round) const {
    if (std::ssize(ThemeType) < THEME_COUNT) throw ContentError("a world needs three themes");
    // Themes change every 60 rounds and start over after the third: round 59 gives theme 0, round
    // 60 theme 1, and round 180 theme 0 again.
    return ThemeType.at(round / ROUNDS_PER_THEME % THEME_COUNT);
}

void LevelsData::Declare(Settings& settings) {
    settings.Add("testLevel", testLevel);
    settings.Add("tutorialLevel", tutorialLevel);
    settings.Require("emptyLevel", emptyLevel);
    settings.Add("firstLevel", firstLevel);
    settings.Require("giftLevel", giftLevel);
    settings.Add("default_levels", default_levels);
    settings.Add("default_easy_levels", default_easy_levels);
    settings.Require("ChapterInfo_1", ChapterInfo_1);
    settings.Require("ChapterInfo_2", ChapterInfo_2);
    settings.Require("ChapterInfo_3", ChapterInfo_3);
}

const ChapterInfo& LevelsData::GetChapterInfo(GameMode mode) const {
    if (mode == GameMode::DESERT) return ChapterInfo_2;
    if (mode == GameMode::NIGHT) return ChapterInfo_3;
    if (mode != GameMode::FOREST) Log::Error("chapter is null: {}", EnumName(mode));
    return ChapterInfo_1;
}

const std::vector<Template>* LevelsData::GetLevels(GameMode mode, int round, int& roundDificult,
                                                   bool& isLastRound) const {
    const std::vector<RoundLevels>& rounds = GetChapterInfo(mode).Rounds;
    roundDificult = 0;
    // Both outputs are set before the range check, so they hold values even when null is returned.
    // With 10 rounds, round 9 is the last.
    isLastRound = std::ssize(rounds) == round + 1;
    if (round < 0 || round >= std::ssize(rounds)) {
        Log::Error("round chaptes set error !!");
        return nullptr;
    }
    // Level::Of throws for a template that is not a level, so a wrong entry surfaces when its
    // round is asked for.
    for (const Template& level : rounds[round].levels) roundDificult += Level::Of(level).dificulty;
    return &rounds[round].levels;
}

}  // namespace varnock
