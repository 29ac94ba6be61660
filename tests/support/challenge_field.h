#pragma once

#include "progress/record/game_data.h"
#include "tests/support/field.h"
#include "tools/challenges/challenger.h"

namespace varnock {

/// The whole game, for tests of challenge mode.
class ChallengeField : public Field {
protected:
    Challenger Player() { return Challenger(*game); }
    static GameData& Progress() { return GameData::Instance(); }

    /// Starts the game and goes through the grid into a run.
    void EnterRun(int number) {
        Enter();
        Player().OpenGrid();
        Player().Start(number);
    }

    bool Shows(const std::string& text) const { return std::ranges::count(game->Texts(), text) > 0; }
    bool WaitForText(const std::string& text, float timeLimit = 15) {
        return game->WaitUntil([&] { return Shows(text); }, timeLimit);
    }
};

}  // namespace varnock
