#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "progress/challenges/challenge_base.h"

namespace varnock {

/// A rule that counts one kind of action up to a goal. A subclass's constructor adds the conditions, each of
/// which describes itself, sets the run up and may fail it.
class CountingChallenge : public ChallengeBase {
public:
    ChallengeResult ReportAction(ChallengeAction action, int data) override;
    /// Such as "3/10".
    std::string GetProgressString() const override;
    void OnRun(ChallengeHost& host) override;
    ChallengeIconID GetIconID() const override { return icon_; }

    const int goal;
    int value = 0;

protected:
    CountingChallenge(int goal, std::string_view textKey, ChallengeAction counted, ChallengeIconID icon);

    /// How much a report of the counted action adds.
    virtual int Worth(int /*data*/) const { return 1; }
    virtual bool FailsOn(ChallengeAction action) const { return action == failing_; }

    void WithLevels(int frequency, LevelCondition condition);
    void WithArrowLimit(int arrows);
    void WithTimeLimit(int seconds);
    void WithDeadlyArrows();
    void WithFastDie();
    void WithImmortalTargets();
    void WithFailureOn(ChallengeAction action) { failing_ = action; }
    void Describe(std::string_view textKey, int number = 0);

private:
    ChallengeAction counted_;
    ChallengeIconID icon_;
    std::optional<ChallengeAction> failing_;
    std::vector<std::function<void(ChallengeHost&)>> setUp_;
};

}  // namespace varnock
