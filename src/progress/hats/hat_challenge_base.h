#pragma once

#include <string>

namespace varnock {

/// Progress that hat rules listen to. Each comes with the player's running total for it.
enum class HatChallengeAction {
    returnInDays,  ///< Days in a row before today.
    resurrect,
    unlockSkin,  ///< The default skin is not counted.
    completeChallenge,
    startRound,
    endGameInEndlessMode,
    endGameInChallengeMode,
    score,
    buyUpgrade,
};

/// The rule that wins one hat. Completion lasts for this run only; the hat that it unlocks is saved.
class HatChallengeBase {
public:
    virtual ~HatChallengeBase() = default;

    virtual void ReportAction(HatChallengeAction, int /*data*/) {}
    virtual std::string GetProgressString() const { return ""; }

    const std::string& GetDescription() const { return descriptionText; }
    void Complete() { completed_ = true; }
    bool IsCompleted() const { return completed_; }

protected:
    std::string descriptionText;

private:
    bool completed_ = false;
};

}  // namespace varnock
