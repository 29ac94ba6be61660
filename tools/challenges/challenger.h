#pragma once

#include "tools/driver.h"

namespace varnock {

/// Finds its way around challenge mode as a player does. What cannot be done throws.
class Challenger {
public:
    explicit Challenger(Driver& driver) : driver_(driver) {}

    /// From a round in play, through the pause screen and the main menu.
    void OpenGrid();
    /// From the grid: closes its popups, swipes to the challenge's page and starts it. Returns when its first
    /// level is open. Challenges count from 0.
    void Start(int number);
    /// Plays each level's stored shots until the run is decided, or until they fail to clear one.
    void PlayRun();
    /// Returns to the grid from a run: waits for the end of a decided one, declining to continue, and walks
    /// out of any other.
    void LeaveRun();

private:
    void SwipeTo(const std::string& button);

    Driver& driver_;
};

}  // namespace varnock
