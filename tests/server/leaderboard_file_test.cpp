/*
 * Checks with real server processes which leaderboard files stop a start, and that a reader of the
 * database holds up no request. For the refusals, a case prepares a file through Leaderboard, SQL
 * or raw bytes; StartOn then runs the server on its folder, and the test compares the exit status,
 * the last error line and the file's bytes from before and after. The permission cases mean
 * nothing to root, so StartOn changes the user when it has to.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "server/leaderboard.h"
#include "tests/support/servers.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

/// Root may write anything, so as root the server is run as this user, who owns nothing else.
constexpr int ORDINARY_USER = 65534;

void Execute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    // Set up before the first ASSERT, which would return early: SQLite usually hands out a handle
    // even when opening fails, and that handle has to be closed too.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(database, sqlite3_close);
    ASSERT_EQ(opened, SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream input(file);
    return {std::istreambuf_iterator<char>(input), {}};
}

struct Ended {
    // The raw status from std::system, to be read through WIFEXITED and WEXITSTATUS.
    int status = -1;
    std::string output;
    std::string errors;
};

/// Starts varnock-server on the folder as an ordinary user and waits for it to end. One that starts would
/// serve for ever, so it is stopped after a while.
Ended StartOn(const std::filesystem::path& data) {
    // Kept apart from the data folder, so the captured output adds nothing to what the server
    // finds there.
    const TemporaryFolder streams;
    const std::filesystem::path program = Content::Root().parent_path() / "varnock-server";
    if (geteuid() == 0) {
        // The new user must own the folder and all its entries, or the server would be refused
        // access in cases that are about something else. One failure keeps given false.
        bool given = lchown(data.c_str(), ORDINARY_USER, ORDINARY_USER) == 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
            given = given && lchown(entry.path().c_str(), ORDINARY_USER, ORDINARY_USER) == 0;
        if (!given) throw std::runtime_error("cannot give " + data.string() + " to an ordinary user");
    }
    const std::string user =
        geteuid() == 0 ? fmt::format("setpriv --reuid={0} --regid={0} --clear-groups ", ORDINARY_USER) : "";
    // The shell opens the output files before setpriv changes the user, so that user needs no
    // rights in the streams folder.
    const std::string command =
        fmt::format("timeout 10 {}'{}' --port 0 --data '{}' >'{}' 2>'{}'", user, program.string(),
                    data.string(), (streams.path / "out").string(), (streams.path / "errors").string());
    Ended ended{.status = std::system(command.c_str())};
    ended.output = Read(streams.path / "out");
    ended.errors = Read(streams.path / "errors");
    return ended;
}

// Has no alias column. The refusal quotes this text with each line break and its indent as one
// space, so a change here must be repeated in the first case's reason.
constexpr char ANOTHER_TABLE[] = R"(CREATE TABLE players (
    entry INTEGER PRIMARY KEY, package TEXT NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL,
    level INTEGER NOT NULL, UNIQUE (package, user_id)))";

// Has an alias column but puts a CHECK on level: a constraint alone must be enough for a refusal.
constexpr char OUR_TABLE_CHECKED[] = R"(CREATE TABLE players (
    entry INTEGER PRIMARY KEY, package TEXT NOT NULL, user_id TEXT NOT NULL,
    alias TEXT NOT NULL DEFAULT (lower(hex(randomblob(16)))), name TEXT NOT NULL,
    level INTEGER NOT NULL CHECK (level < 10), UNIQUE (package, user_id)))";

// Must fill at least four leaf pages of the table, since Damage picks the fourth.
constexpr int FILLED_PLAYERS = 1000;

/// A file that the server made, with enough players for a few pages of each tree.
void Fill(const std::filesystem::path& file) {
    // The temporary object is gone at the end of this statement, so the tables exist and the file
    // is released before Execute opens it.
    server::Leaderboard{file};
    // The recursion ends when i reaches 1000, which gives the players p1 to p1000, 200 on each
    // level from 0 to 4.
    Execute(file, fmt::format(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {})
        INSERT INTO players (package, user_id, name, level) SELECT 'game', 'p' || i, 'N' || i, i % 5 FROM n)",
                              FILLED_PLAYERS));
}

/// Spoils the head of one page of the table's rows, which a rank needs none of.
void Damage(const std::filesystem::path& file) {
    Fill(file);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // dbstat lists the pages of the trees in the file; OFFSET 3 passes over three leaf pages and
    // takes the next.
    ASSERT_EQ(sqlite3_prepare_v2(database,
                                 "SELECT pageno FROM dbstat WHERE name = 'players' AND pagetype = 'leaf' "
                                 "LIMIT 1 OFFSET 3",
                                 -1, &query, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const auto page = sqlite3_column_int64(query, 0);
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one. Both are done before the raw write below.
    sqlite3_finalize(query);
    sqlite3_close(database);
    constexpr std::int64_t PAGE_BYTES = 4096;
    // Opened for reading as well, because out alone would empty the file.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 5 starts at byte (5 - 1) * 4096 = 16384.
    bytes.seekp((page - 1) * PAGE_BYTES);
    bytes << std::string(16, '\xff');
}

// One way to be refused: make prepares the file at a path in a new, empty folder, and reason is
// how the text after the file's path must begin in the last error line.
struct Refused {
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
    std::string reason;
};

TEST(ServerLeaderboardFile, AFileItCannotServeStopsTheStartWithTheReason) {
    const std::vector<Refused> cases = {
        {"a table without aliases", [](const auto& file) { Execute(file, ANOTHER_TABLE); },
         "the table players was not made by this server: CREATE TABLE players ( entry INTEGER PRIMARY KEY, "
         "package TEXT NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL, level INTEGER NOT NULL, UNIQUE "
         "(package, user_id))"},
        {"a table with another constraint", [](const auto& file) { Execute(file, OUR_TABLE_CHECKED); },
         "the table players was not made by this server: "},
        {"an index of another program",
         [](const auto& file) {
             server::Leaderboard{file};
             Execute(file, "CREATE UNIQUE INDEX names ON players (package, name)");
         },
         "the index names was not made by this server: CREATE UNIQUE INDEX names ON players (package, name)"},
        {"a damaged file", Damage, "it fails its check: Page "},
        {"a file it may not write",
         [](const auto& file) {
             // Filled first, since the rights needed for that are taken away next.
             Fill(file);
             std::filesystem::permissions(file, std::filesystem::perms::owner_read);
         },
         "it may not be written: Permission denied"},
        {"a folder it may not write",
         [](const auto& file) {
             Fill(file);
             // The right to enter the folder is kept, so the file can still be reached and only
             // making or removing entries is barred.
             std::filesystem::permissions(
                 file.parent_path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         },
         "its folder may not be written: Permission denied"},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.what);
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.path / "leaderboard.sqlite";
        refused.make(file);
        const std::string bytes = Read(file);
        const Ended ended = StartOn(folder.path);
        // Given back before the ASSERT below can return, because an ordinary user could not delete
        // the folder's contents without write permission.
        std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);

        ASSERT_TRUE(WIFEXITED(ended.status));
        EXPECT_EQ(WEXITSTATUS(ended.status), 1);
        EXPECT_EQ(ended.output, "") << "it printed its address";
        EXPECT_THAT(ended.errors, testing::EndsWith("\n"));
        // The search starts before the final newline. In "a\nbc\n" it finds index 1 and leaves
        // "bc\n"; with a single line it finds nothing, and npos + 1 wraps to 0, which keeps the
        // whole text.
        const std::string last = ended.errors.substr(ended.errors.rfind('\n', ended.errors.size() - 2) + 1);
        EXPECT_THAT(last, testing::StartsWith("varnock-server: " + file.string() + ": " + refused.reason))
            << ended.errors;
        // Compared inside EXPECT_TRUE, so a failure does not print the whole database.
        EXPECT_TRUE(Read(file) == bytes) << "the refused file was changed";
    }
}

constexpr int CLIENTS = 16;
/// Far longer than a submit takes; a server that waits for the reader runs into it.
constexpr time_t READ_TIMEOUT_S = 10;

TEST(ServerLeaderboardFile, AReaderHoldingTheFileHoldsUpNoRequest) {
    RealServer server;
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open((server.Folder() / "leaderboard.sqlite").c_str(), &reader), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(reader, sqlite3_close);
    // BEGIN alone takes no lock in SQLite; the SELECT starts the read, which then lasts until
    // COMMIT.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM players;", nullptr, nullptr, nullptr),
              SQLITE_OK);

    const auto ask = [&](const std::function<httplib::Result(httplib::Client&)>& request) {
        // request is copied because the thread outlives this call, while server outlives the
        // futures. launch::async gives each request a thread of its own, so they are all under way
        // together.
        return std::async(std::launch::async, [&server, request] {
            httplib::Client client(server.Url());
            client.set_read_timeout(READ_TIMEOUT_S);
            const httplib::Result reply = request(client);
            // No answer, as after a timeout, becomes -1 and fails the comparison with 200.
            return reply ? reply->status : -1;
        });
    };
    std::vector<std::future<int>> submits;
    for (int index = 0; index < CLIENTS; ++index) {
        submits.push_back(ask([index](httplib::Client& client) {
            const std::string id = "p" + std::to_string(index);
            return client.Post(
                "/API/app/leaderboard",
                httplib::Params{{"UserId", id}, {"Level", "1"}, {"Name", id}, {"AppPackage", "g"}});
        }));
    }
    std::future<int> config = ask([](httplib::Client& client) {
        return client.Get("/API/adConfig?appPackage=g&versionCode=1&platform=android");
    });
    // Every answer is in before the reader lets go of the file.
    for (std::future<int>& submit : submits) EXPECT_EQ(submit.get(), 200);
    EXPECT_EQ(config.get(), 200);
    EXPECT_EQ(sqlite3_exec(reader, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
}

}  // namespace
}  // namespace varnock
