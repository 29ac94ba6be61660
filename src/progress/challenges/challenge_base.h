#pragma once

#include <string>

#include "progress/challenges/challenge_host.h"

namespace varnock {

/// What happens in play, as reported to the running rule.
enum class ChallengeAction {
    saveHangman,  ///< With the number of targets that the arrow has freed.
    collectStar,
    injureHangman,
    destructBottle,
    scareBird,
    scareFrog,
    shootDuck,
    winLevelStartNext,
    clearLevel,
    timeIsOver,
    outOfArrows,
};

enum class ChallengeResult { completed, failed, none };

enum class ChallengeIconID {
    score,
    levels,
    birds,
    bottles,
    stars,
    doubleSaves,
    trippleSaves,
    quatroSaves,
    ducks,
    frogs
};

/// The rule of one challenge. It only answers reports: the run decides when to mark it completed or failed.
class ChallengeBase {
public:
    virtual ~ChallengeBase() = default;

    virtual ChallengeResult ReportAction(ChallengeAction, int /*data*/) { return ChallengeResult::none; }
    virtual std::string GetProgressString() const { return "no progress string"; }
    /// Sets the run up, once, before any report. The host must last as long as it reports.
    virtual void OnRun(ChallengeHost&) {}
    virtual ChallengeIconID GetIconID() const = 0;

    int GetNumber() const { return number_; }
    void SetNumber(int number) { number_ = number; }
    /// The goal, then a line for each condition.
    const std::string& GetDescription() const { return descriptionText; }

    void Complete() { completed_ = true; }
    bool IsCompleted() const { return completed_; }
    void Fail() { failed_ = true; }
    bool IsFailed() const { return failed_; }
    /// Lets a failed run go on with the progress it had.
    void Unfail() { failed_ = false; }

    std::string descriptionText;

private:
    int number_ = 0;
    bool completed_ = false;
    bool failed_ = false;
};

}  // namespace varnock
