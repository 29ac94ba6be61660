#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/draw/sprite.h"
#include "engine/templates/template.h"
#include "framework/game_types.h"

namespace varnock {

class Settings;

struct ArrowSprite {
    Sprite body;
    Sprite head;

    void Declare(Settings& settings);
};

/// The clips and sprites that code asks for by role: content/config/project_setting.yaml.
struct ProjectSetting {
    AudioClip Button, ButtonClose, OutOfCount, Tick, Coin, NewSkin, NewBow, newGameMode, sign, unlock;
    AudioClip Fail, Success;
    /// For one, two and three stars.
    std::vector<AudioClip> StarFill;
    /// Three growing heaps of coins, then one ticket and several.
    std::vector<Sprite> C_T_sps;

    AudioClip musicMain, musicGame;

    AudioClip bow_shoot, bow_stretch, rebound, stick_in_wood, stick_in_terra, stick_in_stone;
    std::vector<AudioClip> cut_rope, break_glass;
    AudioClip bonus_arrow, bonus_move, ballboonBoomb, fxCoinGetComplete;
    AudioClip owl, parrot, raven_fly, lizard, camel, cactus_shoot, fog;

    std::vector<AudioClip> letDown_man, angry_man, letDown_female, angry_female;
    AudioClip good_man, good_femal, yeah_man, yeah_female;

    /// The root object's record.
    static const ProjectSetting& Get();

    void Declare(Settings& settings);

    /// Null for a bow without an entry.
    const ArrowSprite* GetArrowSprites(BowType type) const;

private:
    std::vector<ArrowSprite> AllArrowSprites;
};

/// The popups and overlays that code makes: content/config/templates_asset.yaml.
struct TemplatesAsset {
    Template DialogTemplate, RateTemplate, DialogTipsTemplate, FxManager, LoadingMask, SkipTips;

    /// The root object's record.
    static const TemplatesAsset& Get();

    void Declare(Settings& settings);
};

}  // namespace varnock
