#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "platform/codecs/json_fwd.h"

namespace varnock::Mavo {

struct Ranking {
    struct Item {
        std::string userId;
        int rank = 0;
        std::string name;
        int level = 0;
    };

    int userCurRank = 0;
    std::optional<std::vector<Item>> list;
};

void from_json(const Json& json, Ranking& ranking);

/// Reports the player to the maker's leaderboard and holds its answer, or else its last good one.
class RankingData : public Singleton<RankingData> {
public:
    static constexpr char ownRankDataFileName[] = "RankingData";
    static constexpr int refreshFrequencySecond = 10;
    static constexpr float MaxLevel = 1000;

    /// Answers whether a request was sent: none is without a server, or while the held ranking is fresh. If
    /// so, `onFinish` runs when it has ended, however it did.
    bool Load(std::function<void()> onFinish = {});
    /// Null while none is held, which also starts a load.
    const Ranking* GetRanking();
    /// Reads the cache file, at most once in a run.
    void LoadForLoc();
    /// A generous estimate of the players passed since the leaderboard was last closed.
    int GeFaketBeyongNumber() const;

private:
    void Accept(const std::string& reply);

    std::optional<Ranking> rankData_;
    bool isHadLoadLoc_ = false;
};

}  // namespace varnock::Mavo
