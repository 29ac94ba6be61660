#include "server/leaderboard.h"

#include <sqlite3.h>

#include <stdexcept>

namespace varnock::server {
namespace {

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

constexpr char UPSERT[] = R"(
    INSERT INTO players (package, user_id, name, level) VALUES (?, ?, ?, ?)
    ON CONFLICT (package, user_id) DO UPDATE SET name = excluded.name, level = excluded.level)";

constexpr char COUNT_AHEAD[] = R"(
    SELECT count(*) FROM players AS me JOIN players AS other USING (package)
    WHERE package = ? AND me.user_id = ?
        AND (other.level > me.level OR (other.level = me.level AND other.entry < me.entry)))";

constexpr char SELECT_TOP[] = R"(
    SELECT iif(user_id = ?, user_id, alias), name, level FROM players
    WHERE package = ? ORDER BY level DESC, entry LIMIT ?)";

/// The bound texts must outlive it.
class Statement {
public:
    template <class... Values>
    Statement(sqlite3* database, const char* sql, const Values&... values) : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
        statement_.reset(prepared);
        int index = 0;
        if (((Bind(++index, values) != SQLITE_OK) || ...)) Fail();
    }

    /// True while there is another row.
    bool Step() {
        const int result = sqlite3_step(statement_.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return result == SQLITE_ROW;
    }

    int Int(int column) const { return sqlite3_column_int(statement_.get(), column); }
    std::string Text(int column) const {
        return reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement_.get(), index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text(statement_.get(), index, text.c_str(), -1, SQLITE_STATIC);
    }
    [[noreturn]] void Fail() const { throw std::runtime_error(sqlite3_errmsg(database_)); }

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace

Leaderboard::Leaderboard(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK || sqlite3_exec(opened, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(opened));
    }
}

Leaderboard::Standings Leaderboard::Submit(const Report& report) {
    const std::scoped_lock lock(mutex_);
    sqlite3* const database = database_.get();
    Statement(database, UPSERT, report.package, report.userId, report.name, report.level).Step();

    Statement ahead(database, COUNT_AHEAD, report.package, report.userId);
    ahead.Step();
    Standings standings{.rank = ahead.Int(0) + 1};

    Statement top(database, SELECT_TOP, report.userId, report.package, TOP_COUNT);
    while (top.Step()) standings.top.push_back({top.Text(0), top.Text(1), top.Int(2)});
    return standings;
}

}  // namespace varnock::server
