/*
 * Defines the concrete challenges as small variations on one counting rule. A constructor names
 * the goal, the text, the action to count and the icon, then adds conditions through the With...
 * calls, which are stored and reach the host only in OnRun. Variants differ in what a report is
 * worth and in what makes the run fail. The base constructor writes the goal text, so conditions
 * added in the body follow it in the description.
 */
#pragma once

#include "framework/text/strings.h"
#include "progress/challenges/counting_challenge.h"

namespace varnock {

// Things to collect, scare or hit.

struct ChallengeCollectStars : CountingChallenge {
    explicit ChallengeCollectStars(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_STARS, ChallengeAction::collectStar,
                            ChallengeIconID::stars) {
        // The condition is a pointer to a data member; std::function calls it by reading that flag
        // from the level it is given. A frequency of 1 asks for stars in every level.
        WithLevels(1, &LevelContent::hasStars);
    }
};

struct ChallengeStarsNoInjure : CountingChallenge {
    explicit ChallengeStarsNoInjure(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_STARS, ChallengeAction::collectStar,
                            ChallengeIconID::stars) {
        WithDeadlyArrows();
        WithLevels(1, &LevelContent::hasStars);
        // WithDeadlyArrows sets up the arrows and the text but registers no failure, so an injury
        // has to be named as one here.
        WithFailureOn(ChallengeAction::injureHangman);
    }
};

struct ChallengeBirds : CountingChallenge {
    explicit ChallengeBirds(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_BIRDS, ChallengeAction::scareBird,
                            ChallengeIconID::birds) {
        WithLevels(1, &LevelContent::hasBirds);
    }
};

struct ChallengeBottles : CountingChallenge {
    explicit ChallengeBottles(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_BOTTLE, ChallengeAction::destructBottle,
                            ChallengeIconID::bottles) {
        WithLevels(1, &LevelContent::hasBottles);
    }
};

struct ChallengeDucks : CountingChallenge {
    explicit ChallengeDucks(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_DUCKS, ChallengeAction::shootDuck,
                            ChallengeIconID::ducks) {
        // Only every second level has to offer ducks, so a goal of 2 can take about four levels
        // when each gives one.
        WithLevels(2, &LevelContent::hasDucks);
    }
};

struct ChallengeFrogs : CountingChallenge {
    explicit ChallengeFrogs(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_FROGS, ChallengeAction::scareFrog,
                            ChallengeIconID::frogs) {
        WithLevels(2, &LevelContent::hasFrogs);
    }
};

// Several targets freed by one arrow. The larger the combo, the rarer the levels that must allow it.

template <int Size>
class ComboChallenge : public CountingChallenge {
protected:
    ComboChallenge(int goal, std::string_view textKey, ChallengeIconID icon, LevelCondition allowsCombo)
        : CountingChallenge(goal, textKey, ChallengeAction::saveHangman, icon) {
        // The combo size doubles as the level frequency: every second level must allow a double,
        // every fourth a quadruple.
        WithLevels(Size, std::move(allowsCombo));
    }
    // Only an exact match counts, so a larger combo adds nothing to a smaller one's goal. For
    // doubles, arrows that free 2, 3 and 2 targets bring the count to 1, 1 and 2.
    int Worth(int saved) const override { return saved == Size ? 1 : 0; }
};

struct ChallengeDoubleSaves : ComboChallenge<2> {
    explicit ChallengeDoubleSaves(int goal)
        : ComboChallenge(goal, Strings::CHALLENGE_DOUBLE_SAVES, ChallengeIconID::doubleSaves,
                         &LevelContent::doubleSaves) {}
};

struct ChallengeTrippleSaves : ComboChallenge<3> {
    explicit ChallengeTrippleSaves(int goal)
        : ComboChallenge(goal, Strings::CHALLENGE_TRIPPLE_SAVES, ChallengeIconID::trippleSaves,
                         &LevelContent::trippleSaves) {}
};

struct ChallengeQuatroSaves : ComboChallenge<4> {
    explicit ChallengeQuatroSaves(int goal)
        : ComboChallenge(goal, Strings::CHALLENGE_QUATRO_SAVES, ChallengeIconID::quatroSaves,
                         &LevelContent::quatroSaves) {}
};

// Points to score.

struct ChallengeScore : CountingChallenge {
    explicit ChallengeScore(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_SCORE, ChallengeAction::saveHangman,
                            ChallengeIconID::score) {}
    // Each freed target is a point, so arrows that free 1, 3 and 1 targets reach a goal of 5.
    int Worth(int saved) const override { return saved; }
};

struct ChallengeScoreNoInjure : ChallengeScore {
    explicit ChallengeScoreNoInjure(int goal) : ChallengeScore(goal) { WithDeadlyArrows(); }
};

struct ChallengeScoreArrowsLimited : ChallengeScore {
    ChallengeScoreArrowsLimited(int goal, int arrowsLimit) : ChallengeScore(goal) {
        // This one call adds the text, the host's limit and the failure on outOfArrows. The goal
        // must therefore be reported as reached before that action arrives.
        WithArrowLimit(arrowsLimit);
    }
};

struct ChallengeScoreLimitedTime : ChallengeScore {
    ChallengeScoreLimitedTime(int goal, int time) : ChallengeScore(goal) { WithTimeLimit(time); }
};

// Levels to clear.

struct ChallengeLevelsFastDie : CountingChallenge {
    explicit ChallengeLevelsFastDie(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_LEVELS, ChallengeAction::clearLevel,
                            ChallengeIconID::levels) {
        WithFastDie();
    }
};

struct ChallengeLevelsImmortalLimitedTime : CountingChallenge {
    ChallengeLevelsImmortalLimitedTime(int goal, int time)
        : CountingChallenge(goal, Strings::CHALLENGE_LEVELS, ChallengeAction::clearLevel,
                            ChallengeIconID::levels) {
        WithImmortalTargets();
        // The time limit is what can fail this rule; the immortal targets only change the setup
        // and the text.
        WithTimeLimit(time);
    }
};

// Counts levels won with every star picked up. The same action, winLevelStartNext, is both counted
// and checked for failure, so a level with a star left fails the run instead of adding to the
// count.
class ChallengeLevelsAllStars : public CountingChallenge {
public:
    explicit ChallengeLevelsAllStars(int goal)
        : CountingChallenge(goal, Strings::CHALLENGE_LEVELS, ChallengeAction::winLevelStartNext,
                            ChallengeIconID::levels) {
        Describe(Strings::CHALLENGE_CONDITION_ALL_STARS);
        WithLevels(1, &LevelContent::hasStars);
    }

    void OnRun(ChallengeHost& host) override {
        host_ = &host;
        // The base call passes the stored level condition to the host; without it, levels with
        // stars would not be requested.
        CountingChallenge::OnRun(host);
    }

private:
    // Replaces the inherited check without calling it, so an action added through WithFailureOn
    // would have no effect here. The host answers for its current level, so the win must be
    // reported before the next level takes its place.
    bool FailsOn(ChallengeAction action) const override {
        return action == ChallengeAction::winLevelStartNext && !(host_ && host_->IsAllStarsCollected());
    }

    // Not owned, and null until OnRun; FailsOn treats a win without a host as a failure.
    const ChallengeHost* host_ = nullptr;
};

}  // namespace varnock
