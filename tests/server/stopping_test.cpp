/*
 * Drives a server process over raw connections and checks how it ends on a signal and what it does
 * when a write is refused. The stop tests send requests, signal the process and then read the
 * answers and the exit status, so the signal comes while replies are still unread. The limit test
 * keeps submitting until a submit fails and then checks that the same process still answers.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include "tests/support/raw_http.h"
#include "tests/support/servers.h"

namespace varnock {
namespace {

using testing::HasSubstr;

constexpr char AD_CONFIG[] = "/API/adConfig?appPackage=game&versionCode=1&platform=android";
/// Long past the few seconds a stop may take, so only a server that hangs fails.
constexpr auto END_TIMEOUT = std::chrono::seconds(20);

class ServerStopping : public testing::TestWithParam<int> {};

TEST_P(ServerStopping, AnswersWhatItHasReadClosesIdleConnectionsAndEndsWithZero) {
    constexpr int BUSY = 4;
    RealServer server;
    const int port = PortOf(server.Url());
    // Each connection has been taken and served once, so the server knows them all.
    std::vector<std::unique_ptr<RawConnection>> connections;
    // One more than BUSY: connections 0 to 3 get a second request below, and number 4 stays open
    // with nothing to answer.
    for (int index = 0; index <= BUSY; ++index) {
        connections.push_back(std::make_unique<RawConnection>(port));
        connections.back()->Send(SubmitRequest("early" + std::to_string(index), 1));
        ASSERT_TRUE(connections.back()->Receive());
    }
    for (int index = 0; index < BUSY; ++index)
        connections[index]->Send(SubmitRequest("late" + std::to_string(index), 2));
    kill(server.Pid(), GetParam());

    for (int index = 0; index < BUSY; ++index) {
        SCOPED_TRACE(index);
        const auto answer = connections[index]->Receive();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_TRUE(connections[index]->EndsWithoutMore());
    }
    EXPECT_TRUE(connections[BUSY]->EndsWithoutMore()) << "an idle connection was kept";
    const std::optional<int> status = server.Wait(END_TIMEOUT);
    ASSERT_TRUE(status) << "it did not end";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);

    // The folder is free again, and what was answered is kept.
    server.Start();
    // The address is asked for again because the server has been started anew. The probe's own
    // submit is what brings back the board with the late names.
    RawConnection probe(PortOf(server.Url()));
    probe.Send(SubmitRequest("probe", 0));
    const auto board = probe.Receive();
    ASSERT_TRUE(board);
    for (int index = 0; index < BUSY; ++index)
        EXPECT_THAT(board->body, HasSubstr("Nlate" + std::to_string(index)));
}

INSTANTIATE_TEST_SUITE_P(Signals, ServerStopping, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& signal) {
                             // Gives TERM, INT or HUP, which suits a test name; sigabbrev_np is a
                             // glibc function.
                             return std::string(sigabbrev_np(signal.param));
                         });

TEST(ServerStoppingWhileWriting, FinishesTheAnswer) {
    // This is 33,554,432 bytes, more than socket buffers usually hold, so the server cannot hand
    // over the whole answer while the client reads nothing.
    constexpr std::size_t PICTURE_BYTES = 32 << 20;
    // Long enough for the signal to be handled while the answer waits for the client to read.
    constexpr auto SIGNAL_HANDLED = std::chrono::milliseconds(300);
    RealServer server;
    server.Write("images/big.gif", std::string(PICTURE_BYTES, 'p'));
    RawConnection connection(PortOf(server.Url()));
    connection.Send("GET /images/big.gif HTTP/1.1\r\nHost: varnock\r\n\r\n");
    while (!connection.HasInput()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Input has arrived but Receive has not been called, so the answer is under way when the
    // signal comes.
    kill(server.Pid(), SIGTERM);
    std::this_thread::sleep_for(SIGNAL_HANDLED);

    const auto answer = connection.Receive();
    ASSERT_TRUE(answer) << "the answer was cut";
    EXPECT_EQ(answer->body.size(), PICTURE_BYTES);
    const std::optional<int> status = server.Wait(END_TIMEOUT);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST(ServerLimits, AWritePastTheFileSizeLimitFailsThatSubmitAndTheServerGoesOn) {
    constexpr rlim_t MAX_FILE_BYTES = 64 << 10;
    // Each name has over 100 characters, so 2000 of them exceed 200,000 bytes and the limit of
    // 65,536 is reached well before the loop runs out.
    constexpr int MAX_SUBMITS = 2000;
    RealServer server({.maxFileBytes = MAX_FILE_BYTES});
    const std::string longName(100, 'n');
    int status = 200;
    for (int index = 0; index < MAX_SUBMITS && status == 200; ++index) {
        // Waiting for zero time is a poll. A write past the limit raises SIGXFSZ, whose default
        // action ends the process, so a server that died is told apart from one that gave no
        // answer.
        ASSERT_FALSE(server.Wait(std::chrono::milliseconds(0))) << "it ended at submit " << index;
        RawConnection connection(PortOf(server.Url()));
        connection.Send(SubmitRequest(longName + std::to_string(index), index));
        const auto answer = connection.Receive();
        ASSERT_TRUE(answer) << "no answer to submit " << index;
        status = answer->status;
    }
    EXPECT_EQ(status, 500);
    RawConnection connection(PortOf(server.Url()));
    connection.Send(fmt::format("GET {} HTTP/1.1\r\nHost: varnock\r\n\r\n", AD_CONFIG));
    const auto config = connection.Receive();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
    EXPECT_FALSE(server.Wait(std::chrono::milliseconds(0))) << "it ended";
}

}  // namespace
}  // namespace varnock
