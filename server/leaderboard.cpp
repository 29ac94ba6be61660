#include "server/leaderboard.h"

#include <optional>
#include <stdexcept>

#include "server/statement.h"

namespace varnock::server {
namespace {

// A reader never holds off a commit once the file keeps a write-ahead log. What still can is another writer,
// and none may write while the server runs, or a checkpoint that someone starts by hand. A submit waits this
// long for one of those rather than failing at once.
constexpr int BUSY_TIMEOUT_MS = 5000;

constexpr char SCHEMA[] = R"(
    CREATE TABLE IF NOT EXISTS players (
        entry INTEGER PRIMARY KEY,
        package TEXT NOT NULL,
        user_id TEXT NOT NULL,
        alias TEXT NOT NULL DEFAULT (lower(hex(randomblob(16)))),
        name TEXT NOT NULL,
        level INTEGER NOT NULL,
        UNIQUE (package, user_id));
    CREATE INDEX IF NOT EXISTS standings ON players (package, level DESC, entry);)";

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
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK || sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS) != SQLITE_OK ||
        sqlite3_exec(opened, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(opened));
    }
    for (Statement all(opened, SELECT_ALL); all.Step();) ranks_.Add(all.Text(0), all.Int(1), all.Int64(2));
    // So that a reader never holds off a commit.
    Statement mode(opened, "PRAGMA journal_mode = WAL");
    if (!mode.Step() || mode.Text(0) != "wal")
        throw std::runtime_error(file.string() + ": it cannot keep a write-ahead log");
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
