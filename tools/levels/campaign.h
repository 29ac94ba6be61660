#pragma once

#include <string>

#include "framework/game_types.h"
#include "tools/driver.h"

namespace varnock {

class PlayState;

/// Plays from the title screen on, as a player would who never misses. Throws when something goes otherwise.
class Campaign {
public:
    int roundsWon = 0;
    /// The highest score of a round played so far, and which round of its world that was (from 1).
    int bestScore = 0;
    int bestScoreRound = 0;

    explicit Campaign(Driver& driver) : driver_(driver) {}

    /// Plays the forest until the world opens, which it must do at its price and no sooner.
    void Open(GameMode world);
    /// Wins the world's first rounds with three stars each and returns to the title screen.
    void PlayThrough(GameMode world, int roundCount);

private:
    void Enter(GameMode world);
    /// Up to the win screen, with the reward level that may come first.
    void PlayRound();
    void PopBalloons(const PlayState& play);

    Driver& driver_;
};

}  // namespace varnock
