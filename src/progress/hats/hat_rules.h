/*
 * Hat rules made from a goal, a text, the action to wait for and a way to read the total. A report
 * reaches ReportAction, which compares its total with the goal and marks the rule complete.
 * GetProgressString reads the total afresh from the progress record, so the text needs no earlier
 * report. The rules keep no count of their own, and a lower total later does not take completion
 * back.
 */
#pragma once

#include <string_view>

#include "framework/text/strings.h"
#include "progress/hats/hat_challenge_base.h"
#include "progress/record/game_data.h"

namespace varnock {

/// Won when the total that comes with one action reaches a goal.
class HatTotalChallenge : public HatChallengeBase {
public:
    // Reports are not counted, only their total matters: a single report of 10 completes a rule
    // with goal 10.
    void ReportAction(HatChallengeAction action, int data) override;
    /// Such as "3 / 10".
    std::string GetProgressString() const override;

    const int goal;

protected:
    /// Reads the total from the progress record. A rule without one shows no progress.
    using Total = int (GameData::*)() const;

    /// `uncounted` is added to every total.
    HatTotalChallenge(int goal, std::string_view textKey, HatChallengeAction action, Total total,
                      int uncounted = 0);

private:
    HatChallengeAction action_;
    // Null where the record is not asked, as for a score; completion still works from the reports.
    Total total_;
    int uncounted_;
};

/// Won by playing on a number of days in a row. The record's count leaves out today.
class HatDaysChallenge : public HatTotalChallenge {
protected:
    // The 1 stands for today: 6 earlier days complete the 7-day rule, whose progress then reads 7
    // / 7.
    HatDaysChallenge(int days, std::string_view textKey)
        : HatTotalChallenge(days, textKey, HatChallengeAction::returnInDays, &GameData::CalcPlayDaysInARow,
                            1) {}
};

struct HatChallengeComeTomorrow : HatDaysChallenge {
    HatChallengeComeTomorrow() : HatDaysChallenge(2, Strings::HC_COME_TOMORROW) {}
    // Hides the text that the base would give, such as 1 / 2 on a first day.
    std::string GetProgressString() const override { return ""; }
};

struct HatChallengeCome3Days : HatDaysChallenge {
    HatChallengeCome3Days() : HatDaysChallenge(3, Strings::HC_COME_3_DAYS) {}
};

struct HatChallengeCome7Days : HatDaysChallenge {
    HatChallengeCome7Days() : HatDaysChallenge(7, Strings::HC_COME_WEEK) {}
};

struct HatChallengeResurrect : HatTotalChallenge {
    explicit HatChallengeResurrect(int goal)
        : HatTotalChallenge(goal, Strings::HC_RESURRECT, HatChallengeAction::resurrect,
                            &GameData::GetResurrectionsCount) {}
};

// The default skin is left out of the total, so goal 3 needs four entries in the unlocked list.
struct HatChallengeSkins : HatTotalChallenge {
    explicit HatChallengeSkins(int goal)
        : HatTotalChallenge(goal, Strings::HC_SKINS, HatChallengeAction::unlockSkin,
                            &GameData::GetUnlockedSkinsCount) {}
};

// Repeats do not help, as the record lists a completed challenge once.
struct HatChallengeCompleteChallenge : HatTotalChallenge {
    explicit HatChallengeCompleteChallenge(int goal)
        : HatTotalChallenge(goal, Strings::HC_CHALLENGES, HatChallengeAction::completeChallenge,
                            &GameData::GetChallengesCompleted) {}
};

// Counts finished challenge games, won or lost, repeats included.
struct HatChallengePlayChallenge : HatTotalChallenge {
    explicit HatChallengePlayChallenge(int goal)
        : HatTotalChallenge(goal, Strings::HC_CHALLENGE_PLAYS, HatChallengeAction::endGameInChallengeMode,
                            &GameData::GetChallengesPlayed) {}
};

// One game has to reach the goal: scores of 12 and 15 do not add up to 20.
struct HatChallengeScore : HatTotalChallenge {
    explicit HatChallengeScore(int goal)
        : HatTotalChallenge(goal, Strings::HC_SCORE, HatChallengeAction::score, nullptr) {}
};

// The total is the sum of four levels, so one upgrade at level 3 meets goal 3 as well as three at
// level 1.
struct HatChallengeUpgrades : HatTotalChallenge {
    explicit HatChallengeUpgrades(int goal)
        : HatTotalChallenge(goal, Strings::HC_UPGRADES, HatChallengeAction::buyUpgrade,
                            &GameData::GetUpgradesPurchased) {}
};

struct CharacterChallengePlayEndlessMode : HatTotalChallenge {
    explicit CharacterChallengePlayEndlessMode(int goal)
        : HatTotalChallenge(goal, Strings::HC_ENDLESS_PLAYS, HatChallengeAction::endGameInEndlessMode,
                            &GameData::GetEndlessGameplays) {}
};

}  // namespace varnock
