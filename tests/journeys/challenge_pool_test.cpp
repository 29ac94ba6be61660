/*
 * Compares the flags stored with each pool level against what the level contains and what happens
 * when its stored shots are fired. The first half searches the level's prototype for components
 * and stars without playing. The second half builds the level in a fresh game and follows the
 * arrows until all bottles are free.
 */
#include <set>

#include "play/archer/arrow_controller.h"
#include "play/creatures/fleeing.h"
#include "play/creatures/swimming.h"
#include "play/levels/levels.h"
#include "play/props/prop_behaviours.h"
#include "tests/support/field.h"

namespace varnock {
namespace {

template <class... Kinds>
bool HoldsAnyOf(const Template& level) {
    // The fold starts from false, so the result is true as soon as one of the kinds is found in
    // the prototype.
    return (false || ... || level.Prototype().GetComponentInChildren<Kinds>());
}

bool HoldsAStar(const GameObject& object) {
    return object.tag == "coin" ||
           std::ranges::any_of(object.Children(), [](auto child) { return HoldsAStar(*child); });
}

using ChallengePool = Field;

// `varnock-dev levels` checks that the stored shots hit whatever is flagged.
TEST_F(ChallengePool, EachLevelsFlagsSayWhatItHolds) {
    Enter();
    const std::vector<Template>& pool = Levels::GetInstance()->default_levels;
    EXPECT_THAT(pool.size(), testing::AllOf(testing::Ge(30), testing::Le(100)));

    std::set<std::string> seen;
    for (const Template& level : pool) {
        SCOPED_TRACE(level.Path());
        // insert reports false for a path met before, so a level listed twice in the pool fails
        // here.
        EXPECT_TRUE(seen.insert(level.Path()).second);
        const Level& flags = Level::Of(level);
        EXPECT_EQ(flags.hasStars, HoldsAStar(level.Prototype()));
        EXPECT_EQ(flags.hasBirds, (HoldsAnyOf<BirdController, RavenController, CamelController>(level)));
        EXPECT_EQ(flags.hasFrogs, HoldsAnyOf<FrogController>(level));
        EXPECT_EQ(flags.hasDucks, HoldsAnyOf<DuckController>(level));
        EXPECT_EQ(flags.hasBottles, HoldsAnyOf<BottleController>(level));

        Play().Restart();
        Play().ScrollToNextLevel(level, true, false, {}, 0);
        game->WaitForLevel();
        game->Shoot(StoredShots(level));
        int combo = 0;
        // Sampled repeatedly because an arrow's reference can be empty by the end. The maximum is
        // updated before the bottles are tested, so the cut that ends the wait is counted too. The
        // flags build on each other: a best of 3 requires doubleSaves and trippleSaves, but not
        // quatroSaves.
        const auto watchCuts = [&] {
            for (const Ref<ArrowController>& arrow : Play().arrows)
                combo = std::max(combo, arrow ? arrow->savesCount : 0);
            return Play().bottlesToFree == 0;
        };
        EXPECT_TRUE(game->WaitUntil(watchCuts, 3));
        EXPECT_EQ(flags.doubleSaves, combo >= 2);
        EXPECT_EQ(flags.trippleSaves, combo >= 3);
        EXPECT_EQ(flags.quatroSaves, combo >= 4);
    }
}

}  // namespace
}  // namespace varnock
