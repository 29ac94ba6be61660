/*
 * Checks the challenge rules against two hand-written tables and the level dealing of Balance
 * against small made-up tiers. One table is a single string with the kind, goal and limit of each
 * rule in order; the other describes one rule per kind in detail. OnRun is given a RecordingHost,
 * which turns the hooks that a rule calls into text, and ReportAction then drives the rule to
 * completion or failure. The position of a rule in Challenges().all is its number, so reordering
 * the rules breaks both tables.
 */
#include "progress/challenges/challenges.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/names.h"
#include "framework/constants.h"
#include "progress/challenges/balance.h"
#include "progress/challenges/counting_challenge.h"
#include "tests/support/log_capture.h"

namespace varnock {
namespace {

using namespace testing;
using enum ChallengeAction;

/// Notes the hooks that a rule calls.
struct RecordingHost : ChallengeHost {
    // Hook calls in the order made, each ended by a semicolon, so a comparison such as
    // "immortal;time;" fixes the order as well as the set.
    std::string calls;
    // Arrows or seconds, whichever hook ran last. It stays 0 when a rule sets no limit, and the
    // table then leaves out the second number.
    int limit = 0;
    // The answer for rules that ask about stars; true lets them count, false makes them fail.
    bool allStars = true;

    // A condition is a function and can't be compared directly, so it is probed with eight levels
    // that have one flag set each. "doubles/2;" therefore means that the level with double saves
    // was accepted, none of the other seven was, and the frequency was 2.
    void NeedSpecialLevels(int frequency, LevelCondition condition) override {
        using L = LevelContent;
        // Only the first element names std::pair. The list takes its element type from it, and the
        // other braces convert to that type.
        for (const auto& [name, flag] : {std::pair{"doubles", &L::doubleSaves},
                                         {"triples", &L::trippleSaves},
                                         {"quads", &L::quatroSaves},
                                         {"bottles", &L::hasBottles},
                                         {"ducks", &L::hasDucks},
                                         {"frogs", &L::hasFrogs},
                                         {"birds", &L::hasBirds},
                                         {"stars", &L::hasStars}}) {
            LevelContent level;
            level.*flag = true;
            if (condition(level)) calls += fmt::format("{}/{};", name, frequency);
        }
    }
    void PoisonedArrows() override { calls += "poison;"; }
    void LimitArrows(int count) override { calls += "arrows;", limit = count; }
    void LimitTime(int seconds) override { calls += "time;", limit = seconds; }
    void FastDie() override { calls += "fast;"; }
    void ImmortalHangmans() override { calls += "immortal;"; }
    bool IsAllStarsCollected() const override { return allStars; }
};

/// Each rule's kind, goal and limit.
constexpr char TABLE[] =
    "CollectStars(6) Birds(5) "
    "DoubleSaves(2) ScoreArrowsLimited(5,7) "
    "Ducks(2) LevelsImmortalLimitedTime(4,20) "
    "LevelsFastDie(4) Bottles(3) "
    "Frogs(2) LevelsAllStars(5) "
    "DoubleSaves(3) ScoreLimitedTime(5,13) "
    "ScoreArrowsLimited(7,9) StarsNoInjure(17) "
    "ScoreNoInjure(10) LevelsImmortalLimitedTime(4,16) "
    "LevelsFastDie(6) CollectStars(10) "
    "TrippleSaves(2) ScoreArrowsLimited(10,15) "
    "Birds(10) LevelsImmortalLimitedTime(3,12) "
    "Score(15) LevelsFastDie(8) "
    "Ducks(3) LevelsAllStars(7) "
    "ScoreLimitedTime(10,20) ScoreNoInjure(20) "
    "LevelsImmortalLimitedTime(5,20) LevelsFastDie(10) "
    "DoubleSaves(4) Frogs(3) "
    "ScoreArrowsLimited(15,15) StarsNoInjure(26) "
    "LevelsImmortalLimitedTime(6,24) TrippleSaves(3) "
    "QuatroSaves(2) Ducks(5) "
    "Birds(15) Score(30) "
    "LevelsFastDie(13) CollectStars(35) "
    "Frogs(5) Bottles(10) "
    "ScoreArrowsLimited(20,15) ScoreLimitedTime(15,20) "
    "ScoreNoInjure(30) StarsNoInjure(35) "
    "LevelsAllStars(9) LevelsImmortalLimitedTime(8,30) "
    "DoubleSaves(6) Birds(25) "
    "ScoreNoInjure(40) LevelsImmortalLimitedTime(8,30) "
    "TrippleSaves(3) QuatroSaves(2) "
    "Bottles(16) Birds(35) "
    "ScoreArrowsLimited(30,20) ScoreLimitedTime(20,27) "
    "StarsNoInjure(40) LevelsFastDie(17) "
    "Score(50) CollectStars(55) ";

// The cast to a reference throws if a rule is not a CountingChallenge, so a rule of another base
// can't slip through unnoticed. A fresh host per rule keeps the limit of the previous rule out of
// the next entry.
TEST(Challenges, EqualTheirTable) {
    std::string table;
    for (const auto& entry : Challenges().all) {
        auto& rule = dynamic_cast<CountingChallenge&>(*entry);
        RecordingHost host;
        rule.OnRun(host);
        // typeid of the reference gives the class of the object itself. std::size of the literal
        // counts its closing null, so 10 - 1 = 9 letters are cut off the front of the class name.
        // Goal 5 and limit 7 then give "ScoreArrowsLimited(5,7) ", with the trailing space that
        // TABLE has too.
        table += fmt::format("{}({}{}) ", TypeName(typeid(rule)).substr(std::size("Challenge") - 1),
                             rule.goal, host.limit > 0 ? fmt::format(",{}", host.limit) : "");
    }
    EXPECT_EQ(table, TABLE);
}

// What one rule should say, set up, count and fail on.
struct Kind {
    // Index into Challenges().all, counted from 0 in the order of TABLE.
    int number;
    const char* description;
    const char* hooks;
    ChallengeAction counted;
    // The number sent along with the counted action. For scores it is added up, for combos it must
    // match exactly, and the rows for stars, animals, bottles and levels send 0 and still count
    // one per report.
    int data;
    // Reports needed to complete, which can be fewer than the goal. Number 22 needs 15 points at 4
    // a time: 4, 8, 12, 16, so the fourth report completes it by overshooting.
    int reports;
    // The action that loses the challenge, or empty if none of them does. An empty optional equals
    // no action, so such rows expect none from all uncounted actions.
    std::optional<ChallengeAction> failing;
};

const Kind KINDS[] = {
    {0, "- Collect 6 stars.", "stars/1;", collectStar, 0, 6},
    {1, "- Make 5 birds fly away.", "birds/1;", scareBird, 0, 5},
    {2, "- Achieve 2 double saves.", "doubles/2;", saveHangman, 2, 2},
    {3, "- Score 5 points.\n- You only have 7 arrows.", "arrows;", saveHangman, 3, 2, outOfArrows},
    {4, "- Shoot 2 ducks.", "ducks/2;", shootDuck, 0, 2},
    {5, "- Clear 4 levels.\n- Immortal hangmen.\n- You only have 20 seconds.", "immortal;time;", clearLevel,
     0, 4, timeIsOver},
    {6, "- Clear 4 levels.\n- Low HP", "fast;", clearLevel, 0, 4},
    {7, "- Destroy 3 bottles.", "bottles/1;", destructBottle, 0, 3},
    {8, "- Scare 2 frogs.", "frogs/2;", scareFrog, 0, 2},
    {9, "- Clear 5 levels.\n- Collect all stars.", "stars/1;", winLevelStartNext, 0, 5},
    {11, "- Score 5 points.\n- You only have 13 seconds.", "time;", saveHangman, 1, 5, timeIsOver},
    {13, "- Collect 17 stars.\n- Deadly arrows.", "poison;stars/1;", collectStar, 0, 17, injureHangman},
    {14, "- Score 10 points.\n- Deadly arrows.", "poison;", saveHangman, 2, 5},
    {18, "- Achieve 2 triple saves.", "triples/3;", saveHangman, 3, 2},
    {22, "- Score 15 points.", "", saveHangman, 4, 4},
    {36, "- Achieve 2 quadruple saves.", "quads/4;", saveHangman, 4, 2},
};

// The uncounted actions are reported first and the counted one afterwards. An uncounted action
// that moved the count could complete the rule too early. Rules that have just returned failed
// must still count up to completed, so failure is an answer to the report and not a state that the
// rule keeps.
TEST(Challenges, EachKindSetsUpCountsAndFailsAsDescribed) {
    const Challenges table;
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.number);
        ChallengeBase& rule = *table.all[kind.number];
        RecordingHost host;
        rule.OnRun(host);
        EXPECT_EQ(rule.GetDescription(), kind.description);
        EXPECT_EQ(host.calls, kind.hooks);

        // Relies on outOfArrows being the last enumerator; an action added after it would not be
        // tried.
        for (int number = 0; number <= static_cast<int>(outOfArrows); ++number) {
            const auto other = static_cast<ChallengeAction>(number);
            if (other == kind.counted) continue;
            EXPECT_EQ(rule.ReportAction(other, 2),
                      other == kind.failing ? ChallengeResult::failed : ChallengeResult::none);
        }
        for (int i = 1; i < kind.reports; ++i)
            EXPECT_EQ(rule.ReportAction(kind.counted, kind.data), ChallengeResult::none);
        // The last report must complete the rule, and the loop above shows that no earlier one
        // did.
        EXPECT_EQ(rule.ReportAction(kind.counted, kind.data), ChallengeResult::completed);
    }
}

// Number 2 wants double saves. Of combos of 1, 2 and 3 only the 2 counts, so a triple does not
// pass for a double. Counting works here without OnRun, since this rule needs nothing from the
// host.
TEST(Challenges, OnlyAnExactComboCountsAndAMissedStarFails) {
    const Challenges table;
    for (const int saved : {1, 2, 3}) table.all[2]->ReportAction(saveHangman, saved);
    EXPECT_EQ(table.all[2]->GetProgressString(), "1/2");

    RecordingHost host;
    // Set before OnRun, so the answer is the same whenever the rule asks for it.
    host.allStars = false;
    table.all[9]->OnRun(host);
    EXPECT_EQ(table.all[9]->ReportAction(winLevelStartNext, 0), ChallengeResult::failed);
    EXPECT_EQ(table.all[9]->GetProgressString(), "0/5");
}

// Round 0 takes the first tier and later rounds take the second, although an empty tier follows
// it. Five distinct names in the first five rounds mean that all of a to e were dealt, and the
// next five repeat them in the same order.
TEST(Balance, DealsEveryLevelOfTheLastTierBeforeRepeating) {
    Balance::Init({{"only"}, {"a", "b", "c", "d", "e"}, {}});
    std::vector<std::string> dealt;
    for (int round = 1; round <= 10; ++round) dealt.push_back(Balance::GetLevelObjectByRound(round));
    EXPECT_EQ(std::set(dealt.begin(), dealt.begin() + 5).size(), 5u);
    EXPECT_TRUE(std::equal(dealt.begin(), dealt.begin() + 5, dealt.begin() + 5));
    EXPECT_EQ(Balance::GetLevelObjectByRound(0), "only");
}

TEST(Balance, ReportsMissingAndDuplicateLevels) {
    const LogCapture log;
    EXPECT_EQ(Balance::GetLevelObjectByRound(0), "");
    EXPECT_THAT(log.errors, SizeIs(1));
    Constants::DEBUG_MODE = true;
    Balance::Init({{"a", "b", "c", "b"}});
    // The warning gives tier and position, both from 0: "b" stands at 1 and 3 of tier 0.
    EXPECT_THAT(log.warnings, ElementsAre("Duplicated levels. [0-1] and [0-3]"));
}

}  // namespace
}  // namespace varnock
