/*
 * Turns a reported total into completion, and the recorded one into progress text.
 */
#include "progress/hats/hat_rules.h"

#include "framework/text/zo_string_manager.h"

namespace varnock {

HatTotalChallenge::HatTotalChallenge(int goal, std::string_view textKey, HatChallengeAction action,
                                     Total total, int uncounted)
    : goal(goal), action_(action), total_(total), uncounted_(uncounted) {
    descriptionText = ZoStringManager::GetString(textKey, goal);
}

void HatTotalChallenge::ReportAction(HatChallengeAction action, int data) {
    // Lowering the goal, not raising the total, keeps a total at the int limit from overflowing.
    // Goal 3 with 1 uncounted is met from 2.
    if (action == action_ && data >= goal - uncounted_) Complete();
}

std::string HatTotalChallenge::GetProgressString() const {
    return total_ ? fmt::format("{} / {}", (GameData::Instance().*total_)() + uncounted_, goal) : "";
}

}  // namespace varnock
