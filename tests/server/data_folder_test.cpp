/*
 * Runs real server processes to see how a start is refused when the data folder or the port is
 * already in use, and how an IPv6 address is printed. StartAnother returns the exit status and the
 * error text, and the refusal tests also look at the disk, which must be left as it was.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/content.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/servers.h"

namespace varnock {
namespace {

struct Ended {
    // The raw status from pclose, so WIFEXITED has to be checked before WEXITSTATUS is read.
    int status = -1;
    std::string errors;
};

/// Starts another varnock-server on the folder and reads its standard error until it ends. A server that
/// is let in would serve for ever, so it is stopped after a while.
Ended StartAnother(const std::filesystem::path& folder, int port = 0) {
    const std::filesystem::path program = Content::Root().parent_path() / "varnock-server";
    // The order of the redirections counts: standard error goes to the pipe first, then standard
    // output is dropped. The other way round both would be lost. A server stopped by timeout gives
    // status 124, not the 1 that a refusal gives.
    const std::string command = fmt::format("timeout 20 '{}' --port {} --data '{}' 2>&1 >/dev/null",
                                            program.string(), port, folder.string());
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start " + command);
    Ended ended;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
        ended.errors.append(buffer, got);
    ended.status = pclose(output);
    return ended;
}

TEST(ServerDataFolder, ASecondServerIsRefusedWithoutWritingAndAKilledOneLeavesNoLock) {
    RealServer first;
    const auto before = Snapshot(first.Folder());

    const Ended second = StartAnother(first.Folder());
    ASSERT_TRUE(WIFEXITED(second.status));
    EXPECT_EQ(WEXITSTATUS(second.status), 1);
    EXPECT_EQ(second.errors, "varnock-server: another server is running with the data folder " +
                                 first.Folder().string() + "; stop it first\n");
    EXPECT_EQ(Snapshot(first.Folder()), before);

    // SIGKILL leaves the process no chance to clean up, so the restart shows that the lock ends
    // with its holder.
    first.Stop(SIGKILL);
    EXPECT_NO_THROW(first.Start());
    EXPECT_THAT(first.Url(), testing::StartsWith("http://127.0.0.1:"));
}

TEST(ServerDataFolder, APortInUseIsNamedAsSuchBeforeAnythingIsMade) {
    const int taken = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one, which getsockname reads back below.
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    ASSERT_EQ(getsockname(taken, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int port = ntohs(address.sin_port);

    const TemporaryFolder parent;
    const Ended refused = StartAnother(parent.path / "board", port);
    close(taken);
    ASSERT_TRUE(WIFEXITED(refused.status));
    EXPECT_EQ(WEXITSTATUS(refused.status), 1);
    EXPECT_THAT(refused.errors,
                testing::ContainsRegex(fmt::format("127.0.0.1:{}.*[Aa]ddress already in use", port)));
    // The folder was named on the command line but must not have been created, so the port has to
    // be tried first.
    EXPECT_FALSE(std::filesystem::exists(parent.path / "board"));
}

TEST(ServerDataFolder, AnIpv6HostIsPrintedInBrackets) {
    const RealServer server({.arguments = {"--host", "::1"}});
    EXPECT_THAT(server.Url(), testing::MatchesRegex(R"(http://\[::1\]:[0-9]+)"));
}

}  // namespace
}  // namespace varnock
