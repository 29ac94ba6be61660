#pragma once

namespace varnock {

/// Gives the profile the prize for that many signs in a week: coins for five, and for three or seven an
/// archer or a bow, or coins once there are none left to win.
void PayMilestoneReward(int totalDay);

}  // namespace varnock
