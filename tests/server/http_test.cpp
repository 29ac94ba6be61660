#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

#include "tests/support/raw_http.h"
#include "tests/support/servers.h"

namespace varnock {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char AD_CONFIG[] = "/API/adConfig?appPackage=game&versionCode=1&platform=android";

class ServerHttp : public testing::Test {
protected:
    int Port() const { return PortOf(server.Url()); }

    /// Answers a submit on a connection of its own.
    nlohmann::json Submit(const std::string& id, int level) {
        RawConnection connection(Port());
        connection.Send(SubmitRequest(id, level));
        const auto response = connection.Receive();
        if (!response || response->status != 200) return nullptr;
        return nlohmann::json::parse(response->body);
    }

    /// The names on the top list, as a fresh player at level 0 sees them.
    std::string NamesOnTheBoard() {
        std::string names;
        const nlohmann::json board = Submit("probe", 0);
        for (const auto& row : board.at("list")) names += row["name"].get<std::string>() + " ";
        return names;
    }

    std::int64_t ResidentKiB() const {
        std::ifstream status("/proc/" + std::to_string(server.Pid()) + "/status");
        for (std::string name; status >> name;) {
            std::int64_t value = 0;
            if (name == "VmRSS:" && status >> value) return value;
            status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        return -1;
    }

    RealServer server;
};

/// A submit hidden in the body of a request that takes none must not be run: a proxy that keeps its
/// connections open would hand its answer to the next player.
TEST_F(ServerHttp, ABodyOnAGetIsNeverRunAsARequest) {
    const std::string hidden = SubmitRequest("hidden", 7);
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", hidden.size(), hidden);
    const std::string head = fmt::format("GET {} HTTP/1.1\r\nHost: varnock\r\n", AD_CONFIG);
    for (const auto& [declared, body] : {
             std::pair{fmt::format("Content-Length: {}\r\n", hidden.size()), hidden},
             std::pair{std::string("Transfer-Encoding: chunked\r\n"), chunked},
         }) {
        SCOPED_TRACE(declared);
        RawConnection connection(Port());
        // The body comes a moment later, as it does through a proxy.
        connection.Send(head + declared + "\r\n");
        const auto answer = connection.Receive();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400);
        EXPECT_EQ(answer->Header("connection"), "close");
        connection.Send(body);
        EXPECT_TRUE(connection.EndsWithoutMore()) << "a second answer came";
    }
    EXPECT_THAT(NamesOnTheBoard(), Not(HasSubstr("Nhidden")));
}

TEST_F(ServerHttp, AHeaderBlockPastItsBoundGets431AndCostsNoMemory) {
    constexpr std::size_t LINE_BYTES = 8000;
    constexpr std::size_t FLOOD_BYTES = 32 << 20;
    constexpr std::int64_t MAX_GROWTH_KIB = 8 << 10;
    const std::string line = "X-Filler: " + std::string(LINE_BYTES, 'a') + "\r\n";
    const std::int64_t before = ResidentKiB();
    RawConnection connection(Port());
    connection.Send(std::string("GET ") + AD_CONFIG + " HTTP/1.1\r\nHost: varnock\r\n");
    for (std::size_t sent = 0; sent < FLOOD_BYTES && !connection.HasInput(); sent += line.size()) {
        if (!connection.Send(line)) break;
    }
    const auto answer = connection.Receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 431);
    EXPECT_EQ(answer->Header("connection"), "close");
    EXPECT_LT(ResidentKiB() - before, MAX_GROWTH_KIB);

    // Many short lines are bounded as well; a block of a few dozen KiB, as big cookies make, is served.
    const auto headers = [](int lines) {
        std::string block;
        for (int index = 0; index < lines; ++index) block += fmt::format("X-Line-{}: {}\r\n", index, index);
        return block;
    };
    for (const auto& [lines, status] : {std::pair{20'000, 431}, std::pair{1'500, 200}}) {
        RawConnection other(Port());
        other.Send(fmt::format("GET {} HTTP/1.1\r\nHost: varnock\r\n{}\r\n", AD_CONFIG, headers(lines)));
        const auto reply = other.Receive();
        ASSERT_TRUE(reply) << lines;
        EXPECT_EQ(reply->status, status) << lines;
    }
}

TEST_F(ServerHttp, PipelinedRequestsAreEachAnsweredInOrder) {
    constexpr int SUBMITS = 40;
    std::string requests;
    for (int index = 0; index < SUBMITS; ++index) {
        requests += SubmitRequest("p" + std::to_string(index), index % 5);
        if (index == SUBMITS / 2)
            requests += fmt::format("GET {} HTTP/1.1\r\nHost: varnock\r\n\r\n", AD_CONFIG);
    }
    RawConnection connection(Port());
    connection.Send(requests);
    for (int index = 0; index < SUBMITS; ++index) {
        SCOPED_TRACE(index);
        const auto answer = connection.Receive();
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200) << answer->body;
        // The player's own row is the only one that shows its id.
        EXPECT_THAT(answer->body, HasSubstr(fmt::format(R"("userId":"p{}")", index)));
        if (index == SUBMITS / 2) {
            const auto config = connection.Receive();
            ASSERT_TRUE(config);
            EXPECT_THAT(config->body, Not(HasSubstr("userCurRank")));
        }
    }
    // The connection stays open for more.
    connection.Send(SubmitRequest("after", 1));
    const auto after = connection.Receive();
    ASSERT_TRUE(after);
    EXPECT_THAT(after->body, HasSubstr(R"("userId":"after")"));
}

TEST_F(ServerHttp, AClientThatHalfClosesAfterItsRequestGetsItsAnswer) {
    RawConnection connection(Port());
    connection.Send(SubmitRequest("leaving", 3));
    connection.CloseWriting();
    const auto answer = connection.Receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_THAT(answer->body, HasSubstr(R"("userId":"leaving")"));
    EXPECT_TRUE(connection.EndsWithoutMore());
}

}  // namespace
}  // namespace varnock
