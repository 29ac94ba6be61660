#pragma once

#include <string>
#include <utility>

namespace varnock {

enum class AchievementActions {
    CHANGE_SCORE,      ///< With the score.
    UNLOCK_CHARACTER,  ///< With the number of skins owned, the default one included.
};

/// The rule of one achievement. Completion lasts for this run only; the online-games service remembers it.
class AchievementBase {
public:
    explicit AchievementBase(std::string name) : name_(std::move(name)) {}
    virtual ~AchievementBase() = default;

    virtual void ReportAchievementAction(AchievementActions, int /*data*/) {}

    /// Its id at the service.
    const std::string& GetName() const { return name_; }
    void Complete() { completed_ = true; }
    bool IsCompleted() const { return completed_; }

private:
    std::string name_;
    bool completed_ = false;
};

/// Completed when the number that comes with an action reaches a goal.
template <AchievementActions Action>
class ThresholdAchievement : public AchievementBase {
public:
    ThresholdAchievement(std::string name, int goal) : AchievementBase(std::move(name)), goal_(goal) {}

    void ReportAchievementAction(AchievementActions action, int data) override {
        if (action == Action && data >= goal_) Complete();
    }

private:
    int goal_;
};

using AchievementScore = ThresholdAchievement<AchievementActions::CHANGE_SCORE>;
using AchievementUnlockCharacter = ThresholdAchievement<AchievementActions::UNLOCK_CHARACTER>;

}  // namespace varnock
