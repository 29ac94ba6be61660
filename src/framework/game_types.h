#pragma once

// The numbers and the names of these enumerators are both written to players' saved data: never change
// either.

namespace varnock {

/// A world, or the challenge mode.
enum class GameMode { FOREST = 0, DESERT = 1, NIGHT = 2, CHALLENGE = 10 };

enum class BowType { bow_1, bow_2, bow_3, bow_4, bow_5, bow_6, bow_7, bow_8, bow_9, bow_10, bow_11, Max };

/// What a red notification dot on a menu button stands for.
enum class RedPointType { None, DailyCheckin, NewCharacter, NewBow };

}  // namespace varnock
