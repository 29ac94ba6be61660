/*
 * Audits the shipped level data rather than play: how many rounds each world has, how often levels
 * return, and whether every listed kind of thing occurs somewhere. Both tests walk worlds, rounds
 * and levels through RoundsOf. The first counts level paths, the second collects names from the
 * level prototypes without spawning them.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/templates/asset.h"
#include "play/bonuses/bonus.h"
#include "play/levels/levels_data.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

class Worlds : public Stage {
protected:
    // Returns a reference into the loaded asset, so the loops read the shared data without copying
    // it.
    static const std::vector<RoundLevels>& RoundsOf(GameMode world) {
        return Asset<LevelsData>("config/levels_data")->GetChapterInfo(world).Rounds;
    }

    // The worlds both tests go through. A world missing here is not audited.
    static constexpr GameMode ALL[] = {GameMode::FOREST, GameMode::DESERT, GameMode::NIGHT};
};

TEST_F(Worlds, EachHasThreeThemesWorthOfRoundsAndNoLevelWearsOut) {
    // Counts across all worlds, whereas lastRound below starts empty for each: a level may come up
    // in two worlds close together, but its uses add up.
    std::map<std::string, int> uses;
    for (const GameMode world : ALL) {
        SCOPED_TRACE(EnumName(world));
        const std::vector<RoundLevels>& rounds = RoundsOf(world);
        // Three themes of 60 rounds each.
        EXPECT_EQ(rounds.size(), 180u);

        std::map<std::string, int> lastRound;
        for (int round = 0; round < std::ssize(rounds); ++round) {
            EXPECT_THAT(rounds[round].levels.size(), testing::AllOf(testing::Ge(1u), testing::Le(3u)));
            for (const Template& level : rounds[round].levels) {
                EXPECT_LE(++uses[level.Path()], 8) << level.Path();
                // Asked with contains because operator[] would insert the path with round 0, and a
                // level's first use would then be measured against that.
                if (lastRound.contains(level.Path())) {
                    // A level used in round 3 may return in round 13 at the earliest. Two uses in
                    // one round give a distance of 0 and fail too. The message counts rounds from
                    // 1.
                    EXPECT_GE(round - lastRound[level.Path()], 10)
                        << level.Path() << " in round " << round + 1;
                }
                lastRound[level.Path()] = round;
            }
        }
        // One entry per path, so this is the number of different levels in the world: at least 60
        // for its 180 rounds.
        EXPECT_GE(lastRound.size(), 60u);
    }
    EXPECT_GE(uses.size(), 180u);
}

TEST_F(Worlds, EveryKindOfThingAppearsInSomeRound) {
    // Holds type names, object tags and the word "spinning" side by side, so an entry of the list
    // below may be any of them.
    std::set<std::string> seen;
    for (const GameMode world : ALL) {
        for (const RoundLevels& round : RoundsOf(world)) {
            for (const Template& level : round.levels) {
                for (const Ref<Component>& component :
                     level.Prototype().GetComponentsInChildren<Component>()) {
                    // Dereferencing gives the component's actual class, not the Component base
                    // through which it is held.
                    seen.insert(TypeName(typeid(*component)));
                    const auto bonus = component.As<BonusDanamiciBase>();
                    // Spinning is a setting and not a type of its own, so it needs a name of its
                    // own to be looked for.
                    if (bonus && bonus->isRotate) seen.insert("spinning");
                    seen.insert(component->Object().tag);
                }
            }
        }
    }
    // Kept by hand: a new kind is covered once its type name or tag is added here.
    for (const char* kind : {"BonusBowController",
                             "BonusTwoBowController",
                             "BonusThreeBowController",
                             "spinning",
                             "BonusMoveBowController",
                             "BirdController",
                             "RavenController",
                             "CamelController",
                             "FrogController",
                             "DuckController",
                             "CatController",
                             "lizardController",
                             "GriffinController",
                             "FishController",
                             "SharkController",
                             "SubmarineController",
                             "ScareCrowController",
                             "CactusCtrl",
                             "DestroyByImpact",
                             "DestoryByExplosion",
                             "SwitchCtrl",
                             "BottleController",
                             "RopeCreator",
                             "Rope",
                             "TrackEditor",
                             "HingjoinInMirror",
                             "WaterController",
                             "dynamic_wood",
                             "body"}) {
        EXPECT_TRUE(seen.contains(kind)) << kind;
    }
    // The doll has its own test but must not turn up in the rounds of these worlds.
    EXPECT_FALSE(seen.contains("HangmanController"));
}

}  // namespace
}  // namespace varnock
