#include "server/bench/players_file.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "server/leaderboard.h"

namespace varnock::server::bench {
namespace {

constexpr std::int64_t ONE_IN_RAISED = 50;
constexpr int RAISED_LEVELS = 30;

constexpr char INSERT[] = "INSERT INTO players (package, user_id, name, level) VALUES (?, ?, ?, ?)";

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Prepared = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

void Check(sqlite3* database, bool ok) {
    if (!ok) throw std::runtime_error(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Insert(sqlite3* database, sqlite3_stmt* insert, std::int64_t player) {
    const std::string id = IdOf(player);
    const std::string name = "Player " + std::to_string(player);
    sqlite3_reset(insert);
    Check(database, sqlite3_bind_text(insert, 1, PACKAGE, -1, SQLITE_STATIC) == SQLITE_OK &&
                        sqlite3_bind_text(insert, 2, id.c_str(), -1, SQLITE_STATIC) == SQLITE_OK &&
                        sqlite3_bind_text(insert, 3, name.c_str(), -1, SQLITE_STATIC) == SQLITE_OK &&
                        sqlite3_bind_int(insert, 4, LevelOf(player)) == SQLITE_OK);
    Check(database, sqlite3_step(insert) == SQLITE_DONE);
}

}  // namespace

int LevelOf(std::int64_t player) {
    return player % ONE_IN_RAISED == 0 ? 1 + static_cast<int>(player / ONE_IN_RAISED % RAISED_LEVELS) : 0;
}

std::string IdOf(std::int64_t player) {
    return "player-" + std::to_string(player);
}

void WritePlayers(const std::filesystem::path& file, std::int64_t count) {
    std::filesystem::remove(file);
    {
        // The server's own code lays out the table, so the file is exactly what a server would have written.
        const Leaderboard laidOut(file);
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    const Database database(opened, sqlite3_close);
    Check(opened, result == SQLITE_OK);
    // Only this connection goes without a journal; the server opens the file as usual.
    Execute(opened, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    sqlite3_stmt* prepared = nullptr;
    Check(opened, sqlite3_prepare_v2(opened, INSERT, -1, &prepared, nullptr) == SQLITE_OK);
    const Prepared insert(prepared, sqlite3_finalize);
    for (std::int64_t player = 0; player < count; ++player) Insert(opened, prepared, player);
    Execute(opened, "COMMIT");
    // As a server leaves the file once it has opened it. The first start on an older file also changes the
    // mode, once, which is not what a start costs.
    Execute(opened, "PRAGMA journal_mode = WAL");
}

}  // namespace varnock::server::bench
