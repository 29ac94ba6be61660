#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "framework/game_types.h"

namespace varnock {

/// The stars earned in each round and which rounds are open, kept in the preferences. Rounds count from 0.
class LocRoundDataManager : public Singleton<LocRoundDataManager> {
public:
    static constexpr int LOCKED = -1;

    static constexpr char prefixRoundStar[] = "MODE_{0}_ROUND_STAR_{1}";
    static constexpr char prefixModeStar[] = "MODE_{0}_ROUND_STAR_UNLOCK";
    static constexpr char prefixModeProjress[] = "MODE_{0}_ROUND_PROJRESS";
    static constexpr char wholeGameModeGoeStars[] = "WHOLE_GAME_STARS";
    static constexpr char prefixRewardLevelState[] = "REWARD_LEVEL_STATE_{0}_{1}";

    static std::string GetLocRoundDataKEY(GameMode mode, int round);
    static std::string GetLocGameModeStarDataKEY(GameMode mode);
    static std::string GetLocGameModeRoundProjressDataKEY(GameMode mode);
    static std::string GetLocRewardStateKEY(GameMode mode, int round);

    /// The round's best result, or LOCKED. A world's first round reads as LOCKED until it has a result.
    int GetRoundStar(GameMode mode, int round) const;
    /// Records a result (0 for a skip), opens the next round and gives the stars gained over the best so far.
    int SetRoundStar(GameMode mode, int round, int star);

    /// Adds to the totals and opens the worlds that they now pay for.
    void SetAllUnLockStarCount(GameMode mode, int add);
    /// The stars earned in the world.
    int GetAllUnLockStarCount(GameMode mode) const;
    /// The stars that the world offers.
    int GetAllStarCount(GameMode mode) const;
    int GetWholeGameModeGotStars() const;
    /// The round that was opened last.
    int GetModeRoundProjress(GameMode mode) const;

    /// Whether the round's reward level is still to be played.
    bool GetRewardLevelState(GameMode mode, int curRound) const;
    void SetRewardLevelComplete(GameMode mode, int curRound);
};

}  // namespace varnock
