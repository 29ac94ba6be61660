/*
 * Runs the leaderboard on SQLite files in temporary folders and checks what Submit answers and
 * what the file then holds. Two tests also play each report into Ranking, a model that sorts its
 * players anew for every reply, so rank, top rows and aliases are compared with an independent
 * result. The other tests reach the file from outside through Execute, Open and Single, which use
 * connections of their own: they add refusing triggers, hold a read transaction open, copy the
 * file under load or look where it was created.
 */
#include "server/leaderboard.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <random>
#include <thread>

#include "tools/temporary_folder.h"

namespace varnock::server {
namespace {

using Report = Leaderboard::Report;

void Execute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// Ranks by sorting every player, the slow and obvious way, and checks the leaderboard's answers against it.
class Ranking {
public:
    struct Player {
        Report report;
        std::int64_t entry;
        /// Empty until a reply shows it.
        std::string alias;
    };

    void Enter(Player player) { players_.push_back(std::move(player)); }

    /// Records the report as the leaderboard should have, then compares the reply.
    void Check(const Report& report, const Leaderboard::Standings& reply) {
        const auto known = std::ranges::find_if(players_, [&](const Player& player) {
            return player.report.package == report.package && player.report.userId == report.userId;
        });
        // A newcomer takes the next entry number, while a known player keeps the old one. Someone
        // who leaves a level and later returns to it therefore stands where they stood before
        // among their equals.
        if (known == players_.end()) {
            Enter({report, ++lastEntry_, ""});
        } else {
            known->report = report;
        }
        // Pointers rather than copies, so that CheckRow can store an alias in the player itself.
        // They stay valid because nothing is added to players_ after this point in the call.
        std::vector<Player*> standing;
        for (Player& player : players_) {
            if (player.report.package == report.package) standing.push_back(&player);
        }
        // Higher levels come first and the earlier entry wins a tie: entries 1, 2 and 3 at levels
        // 1, 3 and 1 rank second, first and third.
        std::ranges::stable_sort(standing, [](const Player* one, const Player* other) {
            return one->report.level != other->report.level ? one->report.level > other->report.level
                                                            : one->entry < other->entry;
        });
        const auto own = std::ranges::find_if(
            standing, [&](const Player* p) { return p->report.userId == report.userId; });
        EXPECT_EQ(reply.rank, own - standing.begin() + 1);
        // A mismatch must end the check here, since a reply with more rows than there are players
        // would make the loop index past the end of standing.
        ASSERT_EQ(reply.top.size(), std::min<std::size_t>(standing.size(), Leaderboard::TOP_COUNT));
        for (std::size_t index = 0; index < reply.top.size(); ++index) {
            CheckRow(*standing[index], report.userId, reply.top[index]);
        }
    }

    // Enter does not move the counter, so a test that enters players with their own numbers sets
    // it here; the next newcomer in Check gets entry + 1.
    void SetLastEntry(std::int64_t entry) { lastEntry_ = entry; }
    const std::vector<Player>& Players() const { return players_; }

private:
    // The reporter sees their own user id, whereas another player appears under an alias that must
    // differ from the real id. The first alias seen is remembered in the model and later rows must
    // repeat it; a player entered with an alias is held to it from the start.
    static void CheckRow(Player& expected, const std::string& reporter, const Leaderboard::Row& row) {
        EXPECT_EQ(row.name, expected.report.name);
        EXPECT_EQ(row.level, expected.report.level);
        if (expected.report.userId == reporter) {
            EXPECT_EQ(row.userId, reporter);
            return;
        }
        EXPECT_NE(row.userId, expected.report.userId);
        if (expected.alias.empty()) expected.alias = row.userId;
        EXPECT_EQ(row.userId, expected.alias) << "an alias changed";
    }

    std::vector<Player> players_;
    std::int64_t lastEntry_ = 0;
};

constexpr int RANDOM_SUBMITS = 500;
constexpr int LEVELS = 4;

TEST(ServerLeaderboard, RanksExactlyThroughNewPlayersLevelChangesAndReopening) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "leaderboard.sqlite";
    // Replaced halfway through the loop. The second board is constructed before the assignment
    // destroys the first, so for a moment both exist on the same file.
    auto board = std::make_unique<Leaderboard>(file);
    Ranking ranking;
    std::mt19937 random(7);
    const auto roll = [&](int below) { return std::uniform_int_distribution(0, below - 1)(random); };
    for (int submit = 0; submit < RANDOM_SUBMITS; ++submit) {
        SCOPED_TRACE(submit);
        // The ranks must come back the same from the file alone.
        if (submit == RANDOM_SUBMITS / 2) board = std::make_unique<Leaderboard>(file);
        // One package grows past the top list, the other stays small.
        const std::string package = roll(4) == 0 ? "b" : "a";
        std::vector<Report> known;
        for (const auto& player : ranking.Players()) {
            if (player.report.package == package) known.push_back(player.report);
        }
        Report report{package, "p" + std::to_string(submit), "N" + std::to_string(submit), roll(LEVELS)};
        // Once the package has players, about half the submits reuse one of their ids, and about
        // half of those repeat the level too. The name is new each time, so a rename at an
        // unchanged level is covered.
        if (!known.empty() && roll(2) == 0) {
            const Report& old = known[static_cast<std::size_t>(roll(static_cast<int>(known.size())))];
            report.userId = old.userId;
            if (roll(2) == 0) report.level = old.level;
        }
        ranking.Check(report, board->Submit(report));
    }
}

TEST(ServerLeaderboard, OpensAFileOfTheFirstLayoutAndRanksEveryEntry) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "leaderboard.sqlite";
    // The layout that the first servers wrote, with entries that arrive out of order and leave gaps.
    std::string sql = R"(CREATE TABLE players (
        entry INTEGER PRIMARY KEY,
        package TEXT NOT NULL,
        user_id TEXT NOT NULL,
        alias TEXT NOT NULL DEFAULT (lower(hex(randomblob(16)))),
        name TEXT NOT NULL,
        level INTEGER NOT NULL,
        UNIQUE (package, user_id));)";
    constexpr int ROWS = 150;
    std::vector<int> order(ROWS);
    for (int row = 0; row < ROWS; ++row) order[static_cast<std::size_t>(row)] = row;
    std::ranges::shuffle(order, std::mt19937(3));
    Ranking ranking;
    std::int64_t lastEntry = 0;
    for (const int row : order) {
        // Rows 0 to 149 get entries 2, 5, 8 and so on up to 449, which leaves two unused numbers
        // between neighbours.
        const std::int64_t entry = 3 * row + 2;
        const std::string id = "u" + std::to_string(row);
        const Ranking::Player player{
            {row % 3 == 0 ? "other" : "game", id, "N" + id, row % LEVELS}, entry, "a" + id};
        ranking.Enter(player);
        lastEntry = std::max(lastEntry, entry);
        sql += "INSERT INTO players VALUES (" + std::to_string(entry) + ", '" + player.report.package +
               "', '" + id + "', '" + player.alias + "', '" + player.report.name + "', " +
               std::to_string(player.report.level) + ");";
    }
    Execute(file, sql);
    ranking.SetLastEntry(lastEntry);

    Leaderboard board(file);
    std::vector<Report> reports;
    for (const auto& player : ranking.Players()) reports.push_back(player.report);
    for (const Report& report : reports) {
        SCOPED_TRACE(report.userId);
        ranking.Check(report, board.Submit(report));
    }
    // A new player's entry comes after every old one.
    const Report newcomer{"game", "new", "Nnew", 0};
    // With the lowest level and the latest entry, the newcomer goes behind the 100 players of
    // game, at rank 101.
    ranking.Check(newcomer, board.Submit(newcomer));
}

TEST(ServerLeaderboard, AFailedWriteChangesNoRank) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "leaderboard.sqlite";
    {
        Leaderboard board(file);
        board.Submit({"game", "first", "F", 1});
        board.Submit({"game", "second", "S", 1});
    }
    // RAISE(ABORT) makes the statement fail and undoes its changes. One trigger refuses a new row
    // and the other a change to an existing one.
    Execute(file, R"(
        CREATE TRIGGER refuse_new BEFORE INSERT ON players WHEN NEW.user_id = 'refused'
            BEGIN SELECT RAISE(ABORT, 'refused'); END;
        CREATE TRIGGER refuse_change BEFORE UPDATE ON players WHEN NEW.level = 9
            BEGIN SELECT RAISE(ABORT, 'refused'); END;)");
    Leaderboard board(file);
    EXPECT_THROW(board.Submit({"game", "refused", "R", 5}), std::runtime_error);
    EXPECT_THROW(board.Submit({"game", "second", "S", 9}), std::runtime_error);

    // Both refused levels, 5 and 9, are above 1. Had either been counted in spite of the failed
    // write, first would no longer hold rank 1.
    EXPECT_EQ(board.Submit({"game", "first", "F", 1}).rank, 1);
    const Leaderboard::Standings third = board.Submit({"game", "third", "T", 1});
    EXPECT_EQ(third.rank, 3);
    EXPECT_EQ(third.top.size(), 3);
}

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// The handle is wrapped before the result is checked, because sqlite3_open usually hands one out
// on failure too and it has to be closed. The message is copied into the exception before the
// wrapper closes the connection it comes from.
Database Open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    Database opened(database, sqlite3_close);
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database));
    return opened;
}

/// The first column of the first row.
std::string Single(sqlite3* database, const char* sql) {
    std::string value;
    // SQLite calls this for each row of each statement, with a null pointer for a NULL column.
    // Once a non-empty value is kept, later rows change nothing; returning 0 lets the query run
    // on.
    const auto keep = [](void* into, int, char** columns, char**) {
        if (static_cast<std::string*>(into)->empty() && columns[0])
            *static_cast<std::string*>(into) = columns[0];
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(database, sql, keep, &value, &error) != SQLITE_OK) {
        const std::string message = error ? error : "failed";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
    return value;
}

TEST(ServerLeaderboard, ASubmitGoesOnWhileAnotherProgramReadsTheFile) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "leaderboard.sqlite";
    Leaderboard board(file);
    board.Submit({"game", "first", "F", 1});

    // A query that an operator leaves open, as a shell with a transaction begun does.
    const Database reader = Open(file);
    // BEGIN alone reads nothing; the SELECT fixes the reader's snapshot and the open transaction
    // keeps it.
    EXPECT_EQ(Single(reader.get(), "BEGIN; SELECT count(*) FROM players"), "1");

    // This must commit while the reader's transaction is open, which a rollback journal would
    // block and a write-ahead log allows.
    const Leaderboard::Standings standings = board.Submit({"game", "second", "S", 2});
    EXPECT_EQ(standings.rank, 1);
    EXPECT_EQ(standings.top.size(), 2);
    EXPECT_EQ(Single(reader.get(), "SELECT count(*) FROM players"), "1") << "the reader's view changed";
    EXPECT_EQ(Single(reader.get(), "COMMIT; SELECT count(*) FROM players"), "2");
}

constexpr int SUBMITTERS = 8;
constexpr int BACKUPS = 6;

TEST(ServerLeaderboard, ACopyMadeWhilePlayersSubmitIsSoundAndHoldsEveryAnsweredScore) {
    const TemporaryFolder folder;
    Leaderboard board(folder.path / "leaderboard.sqlite");
    // The first commit sets up the log. A reader that waits for nothing may be turned away while it does,
    // which is why the notes give the copy a timeout; the copies below wait for nothing.
    board.Submit({"game", "first", "F", 1});
    // Each submitter enters new players one after another, so those it has had answered are a prefix.
    std::array<std::atomic<int>, SUBMITTERS> answered{};
    std::mutex failing;
    std::string failure;
    // Declared after everything the threads use: if an ASSERT returns early, the jthreads are
    // destroyed first, which asks them to stop and joins them while the board and the counters
    // still exist.
    std::vector<std::jthread> submitters;
    for (int index = 0; index < SUBMITTERS; ++index) {
        submitters.emplace_back([&, index](const std::stop_token& stop) {
            try {
                for (int player = 0; !stop.stop_requested(); ++player) {
                    const std::string id = "s" + std::to_string(index) + "-" + std::to_string(player);
                    board.Submit({"game", id, "N" + id, player % LEVELS});
                    // Stored after Submit has returned, so the count never runs ahead of the
                    // answered scores.
                    answered[static_cast<std::size_t>(index)] = player + 1;
                }
            } catch (const std::exception& error) {
                const std::scoped_lock lock(failing);
                failure = error.what();
            }
        });
    }
    for (int backup = 0; backup < BACKUPS; ++backup) {
        SCOPED_TRACE(backup);
        std::array<int, SUBMITTERS> before{};
        // Read before the copy begins, so these scores must all be in it. More may arrive
        // meanwhile, hence the comparison by at least.
        for (std::size_t index = 0; index < before.size(); ++index) before[index] = answered[index];
        const std::filesystem::path copy = folder.path / ("copy" + std::to_string(backup) + ".sqlite");
        // The notes' copy, from a connection of its own.
        const std::string backingUp = "VACUUM INTO '" + copy.string() + "'";
        ASSERT_NO_THROW(Single(Open(folder.path / "leaderboard.sqlite").get(), backingUp.c_str()));

        const Database copied = Open(copy);
        EXPECT_EQ(Single(copied.get(), "PRAGMA integrity_check"), "ok");
        for (std::size_t index = 0; index < before.size(); ++index) {
            const std::string count =
                "SELECT count(*) FROM players WHERE user_id LIKE 's" + std::to_string(index) + "-%'";
            EXPECT_GE(std::stoi(Single(copied.get(), count.c_str())), before[index]) << "submitter " << index;
        }
    }
    for (std::jthread& submitter : submitters) {
        submitter.request_stop();
        submitter.join();
    }
    EXPECT_EQ(failure, "") << "a submit failed";
}

TEST(ServerLeaderboard, AFolderNamedLikeAnAddressHoldsTheFileItself) {
    const TemporaryFolder folder;
    std::filesystem::current_path(folder.path);
    // Read as an address, the name would point into this other folder.
    std::filesystem::create_directories("board");
    std::filesystem::create_directories("file:board");
    // The name is relative so that it starts with file:, the mark of an SQLite URI. The temporary
    // board is gone by the end of the statement, before the checks look for the file.
    Leaderboard("file:board/leaderboard.sqlite").Submit({"game", "first", "F", 1});

    EXPECT_FALSE(std::filesystem::exists("board/leaderboard.sqlite"));
    ASSERT_TRUE(std::filesystem::exists(folder.path / "file:board/leaderboard.sqlite"));
    EXPECT_EQ(
        Single(Open(folder.path / "file:board/leaderboard.sqlite").get(), "SELECT count(*) FROM players"),
        "1");
}

}  // namespace
}  // namespace varnock::server
