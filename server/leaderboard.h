#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/rank_index.h"

struct sqlite3;

namespace varnock::server {

/// Every package's players by level, in one SQLite file. Any thread may use it; failures are thrown. It ranks
/// from memory, so no other program may write the file while it is open; others may read it or copy it, and a
/// submit goes on meanwhile.
class Leaderboard {
public:
    static constexpr int TOP_COUNT = 100;

    struct Report {
        std::string package;
        std::string userId;
        std::string name;
        int level;
    };
    struct Row {
        /// The reporting player's own id, or another player's alias.
        std::string userId;
        std::string name;
        int level;
    };
    struct Standings {
        int rank;
        std::vector<Row> top;
    };

    /// Throws, naming the file and the reason, when it cannot serve the file: see `OpenLeaderboardFile`, and
    /// a file that fails SQLite's quick check.
    explicit Leaderboard(const std::filesystem::path& file);

    /// Enters or updates the player and answers with the standings as that player may see them.
    Standings Submit(const Report& report);

private:
    void ReadRanks();

    std::mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    RankIndex ranks_;
};

}  // namespace varnock::server
