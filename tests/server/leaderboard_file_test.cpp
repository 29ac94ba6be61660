#include <gmock/gmock.h>
#include <httplib.h>
#include <sqlite3.h>

#include <functional>
#include <future>
#include <vector>

#include "tests/support/servers.h"

namespace varnock {
namespace {

constexpr int CLIENTS = 16;
/// Far longer than a submit takes; a server that waits for the reader runs into it.
constexpr time_t READ_TIMEOUT_S = 10;

TEST(ServerLeaderboardFile, AReaderHoldingTheFileHoldsUpNoRequest) {
    RealServer server;
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open((server.Folder() / "leaderboard.sqlite").c_str(), &reader), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(reader, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM players;", nullptr, nullptr, nullptr),
              SQLITE_OK);

    const auto ask = [&](const std::function<httplib::Result(httplib::Client&)>& request) {
        return std::async(std::launch::async, [&server, request] {
            httplib::Client client(server.Url());
            client.set_read_timeout(READ_TIMEOUT_S);
            const httplib::Result reply = request(client);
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
