/*
 * Implements the counting rule that concrete challenges configure. Constructors collect
 * description lines, setup steps and failing actions; OnRun later plays the steps on the host, and
 * ReportAction adds up the counted action until the goal is met.
 */
#include "progress/challenges/counting_challenge.h"

#include <fmt/format.h>

#include "framework/text/zo_string_manager.h"

namespace varnock {

CountingChallenge::CountingChallenge(int goal, std::string_view textKey, ChallengeAction counted,
                                     ChallengeIconID icon)
    : goal(goal), counted_(counted), icon_(icon) {
    descriptionText = ZoStringManager::GetString(textKey, goal);
}

ChallengeResult CountingChallenge::ReportAction(ChallengeAction action, int data) {
    // Failure is checked first, so a failing action adds nothing and fails the run even when the
    // goal is already met.
    if (FailsOn(action)) return ChallengeResult::failed;
    // The sum is not cut off at the goal: 4 points of 5 plus an arrow worth 2 completes the rule
    // and shows as 6/5.
    if (action == counted_) value += Worth(data);
    return value >= goal ? ChallengeResult::completed : ChallengeResult::none;
}

std::string CountingChallenge::GetProgressString() const {
    return fmt::format("{}/{}", value, goal);
}

void CountingChallenge::OnRun(ChallengeHost& host) {
    // Steps run in the order in which the constructor added them.
    for (const auto& step : setUp_) step(host);
}

void CountingChallenge::WithLevels(int frequency, LevelCondition condition) {
    // The lambda copies its values because it runs in OnRun, long after these parameters are gone.
    setUp_.push_back([=](ChallengeHost& host) { host.NeedSpecialLevels(frequency, condition); });
}

void CountingChallenge::WithArrowLimit(int arrows) {
    Describe(Strings::CHALLENGE_CONDITION_LIMITED_ARROWS, arrows);
    setUp_.push_back([=](ChallengeHost& host) { host.LimitArrows(arrows); });
    // The host only enforces the limit; this is what turns running out into a failed challenge.
    WithFailureOn(ChallengeAction::outOfArrows);
}

void CountingChallenge::WithTimeLimit(int seconds) {
    Describe(Strings::CHALLENGE_CONDITION_LIMITED_TIME, seconds);
    setUp_.push_back([=](ChallengeHost& host) { host.LimitTime(seconds); });
    WithFailureOn(ChallengeAction::timeIsOver);
}

void CountingChallenge::WithDeadlyArrows() {
    Describe(Strings::CHALLENGE_CONDITION_NO_INJURE);
    setUp_.push_back(&ChallengeHost::PoisonedArrows);
}

void CountingChallenge::WithFastDie() {
    Describe(Strings::CHALLENGE_CONDITION_FAST_DIE);
    setUp_.push_back(&ChallengeHost::FastDie);
}

void CountingChallenge::WithImmortalTargets() {
    Describe(Strings::CHALLENGE_CONDITION_IMMORTAL);
    setUp_.push_back(&ChallengeHost::ImmortalHangmans);
}

void CountingChallenge::Describe(std::string_view textKey, int number) {
    descriptionText += '\n' + ZoStringManager::GetString(textKey, number);
}

}  // namespace varnock
