#pragma once

#include "tools/arguments.h"

// The commands of varnock-dev. Each answers whether everything passed.
namespace varnock {

/// Plays the game by commands from standard input.
bool Drive(Arguments& arguments);
/// Plays each level's stored shots, mirrored and not, with a slipping hand. With --solve it searches for them
/// first.
bool CheckLevels(Arguments& arguments);
/// Plays every round of every world from a fresh save.
bool CheckRounds(Arguments& arguments);
/// Plays at random and watches for anything going wrong; with --kills, kills the game while it saves.
bool Soak(Arguments& arguments);
/// Measures the game beside baselines taken in the same run.
bool Bench(Arguments& arguments);
/// Completes each challenge from a fresh save, within three tries and without continues.
bool CheckChallenges(Arguments& arguments);
/// Writes contact sheets.
bool WriteGallery(Arguments& arguments);

}  // namespace varnock
