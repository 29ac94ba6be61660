#pragma once

#include <functional>

namespace varnock {

/// What a level offers to challenges.
struct LevelContent {
    bool doubleSaves = false;
    bool trippleSaves = false;
    bool quatroSaves = false;
    bool hasBottles = false;
    bool hasDucks = false;
    bool hasFrogs = false;
    bool hasBirds = false;
    bool hasStars = false;
};

using LevelCondition = std::function<bool(const LevelContent&)>;

/// The run that a challenge rule sets up and judges.
class ChallengeHost {
public:
    /// Every `frequency`-th level must meet the condition.
    virtual void NeedSpecialLevels(int frequency, LevelCondition condition) = 0;
    virtual void PoisonedArrows() = 0;
    virtual void LimitArrows(int count) = 0;
    virtual void LimitTime(int seconds) = 0;
    virtual void FastDie() = 0;
    virtual void ImmortalHangmans() = 0;
    /// Whether every star of the current level has been picked up.
    virtual bool IsAllStarsCollected() const = 0;

    virtual ~ChallengeHost() = default;
};

}  // namespace varnock
