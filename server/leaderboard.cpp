#include "server/leaderboard.h"

#include <exception>
#include <future>
#include <optional>
#include <stdexcept>

#include "server/leaderboard_file.h"
#include "server/statement.h"

namespace varnock::server {
namespace {

// In the order of the standings index, which holds all three: the read skips the rows themselves.
constexpr char SELECT_ALL[] = "SELECT package, level, entry FROM players ORDER BY package, level DESC, entry";

constexpr char SELECT_PLAYER[] = "SELECT level FROM players WHERE package = ? AND user_id = ?";

constexpr char UPSERT[] = R"(
    INSERT INTO players (package, user_id, name, level) VALUES (?, ?, ?, ?)
    ON CONFLICT (package, user_id) DO UPDATE SET name = excluded.name, level = excluded.level
    RETURNING entry)";

constexpr char SELECT_TOP[] = R"(
    SELECT iif(user_id = ?, user_id, alias), name, level FROM players
    WHERE package = ? ORDER BY level DESC, entry LIMIT ?)";

std::optional<int> LevelOf(sqlite3* database, const Leaderboard::Report& report) {
    Statement player(database, SELECT_PLAYER, report.package, report.userId);
    return player.Step() ? std::optional(player.Int(0)) : std::nullopt;
}

/// Returns the player's entry once the change is committed. An unfinished statement would hold the commit
/// back.
RankIndex::Entry Write(sqlite3* database, const Leaderboard::Report& report) {
    Statement upsert(database, UPSERT, report.package, report.userId, report.name, report.level);
    if (!upsert.Step()) throw std::runtime_error("no entry returned");
    const RankIndex::Entry entry = upsert.Int64(0);
    if (upsert.Step()) throw std::runtime_error("more than one entry returned");
    return entry;
}

}  // namespace

Leaderboard::Leaderboard(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    try {
        database_ = OpenLeaderboardFile(file);
        // The check reads the whole file, about as long as the ranks take, so the two go side by side.
        std::future<void> checked = std::async(std::launch::async, CheckLeaderboardFile, file);
        std::exception_ptr ranking;
        try {
            ReadRanks();
        } catch (const std::exception&) {
            ranking = std::current_exception();
        }
        // A damaged file is refused as such, rather than for what the read of ranks stumbled on.
        checked.get();
        if (ranking) std::rethrow_exception(ranking);
        FinishLeaderboardFile(database_.get());
    } catch (const std::exception& failure) {
        throw std::runtime_error(file.string() + ": " + failure.what());
    }
}

void Leaderboard::ReadRanks() {
    for (Statement all(database_.get(), SELECT_ALL); all.Step();)
        ranks_.Add(all.Text(0), all.Int(1), all.Int64(2));
}

Leaderboard::Standings Leaderboard::Submit(const Report& report) {
    const std::scoped_lock lock(mutex_);
    sqlite3* const database = database_.get();
    const std::optional<int> before = LevelOf(database, report);
    const RankIndex::Entry entry = Write(database, report);
    if (before) {
        ranks_.Move(report.package, *before, report.level, entry);
    } else {
        ranks_.Add(report.package, report.level, entry);
    }
    Standings standings{.rank = static_cast<int>(ranks_.CountAhead(report.package, report.level, entry)) + 1};

    Statement top(database, SELECT_TOP, report.userId, report.package, TOP_COUNT);
    while (top.Step())
        standings.top.push_back({std::string(top.Text(0)), std::string(top.Text(1)), top.Int(2)});
    return standings;
}

}  // namespace varnock::server
