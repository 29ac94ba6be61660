/*
 * Checks that a data folder serves one game process at a time, using real processes, since the
 * lock must hold between them and go when its owner dies. `FirstGame` forks a child that holds the
 * folder open, with one pipe to tell that it is ready and another whose closing tells it to end.
 * `Drive` runs the workbench program as the rival and collects its exit status and error text. The
 * tests compare these, and snapshots of the folder, with what a refusal or a normal start should
 * leave.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/core/content.h"
#include "platform/device.h"
#include "tests/support/folder_snapshot.h"
#include "tools/driver.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

using namespace testing;
using platform::Device;

/// The game in a process of its own, which plays a moment, saves and then waits with its data folder open
/// until it is ended or killed.
class FirstGame {
public:
    explicit FirstGame(const std::filesystem::path& dataFolder) {
        int ready[2];
        int end[2];
        // Close-on-exec keeps these ends out of the program that `Drive` starts. A copy of the
        // writing end held there would keep the first game from seeing its pipe close.
        if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(end, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        // Text still in the buffers would be copied into the child and could be printed twice.
        std::fflush(nullptr);
        process_ = fork();
        if (process_ < 0) throw std::runtime_error("cannot start a process");
        if (process_ == 0) {
            // The child would otherwise wait on if the test died without ending it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            // While the child held its own copy of the writing end, its read below would never see
            // the end of the pipe.
            close(end[1]);
            try {
                Driver driver({.dataFolder = dataFolder});
                driver.Wait(1);
                Device::Flush();
                char letter = '!';
                // Sent only after the flush, so once the parent has the letter the folder is open
                // and the save is written.
                if (write(ready[1], &letter, 1) != 1) _exit(EXIT_FAILURE);
                // Blocks until the parent closes its end, when `read` gives 0. The driver is then
                // destroyed on leaving the block, before the successful exit.
                while (read(end[0], &letter, 1) > 0) {
                }
            } catch (...) {
                // The child must not return into the test runner, which would run the remaining
                // tests a second time.
                _exit(EXIT_FAILURE);
            }
            _exit(EXIT_SUCCESS);
        }
        // With this copy closed, a child that fails before its letter makes the read below give 0,
        // and `started_` stays false, instead of blocking for ever.
        close(ready[1]);
        close(end[0]);
        end_ = end[1];
        char letter = 0;
        started_ = read(ready[0], &letter, 1) == 1;
        close(ready[0]);
    }

    ~FirstGame() { End(); }
    FirstGame(const FirstGame&) = delete;
    FirstGame& operator=(const FirstGame&) = delete;

    bool Started() const { return started_; }

    /// Lets it close its device and end. Its exit status.
    int End() {
        // The exchange leaves -1 behind, so the destructor may call `End` again after a test has
        // done so.
        if (end_ >= 0) close(std::exchange(end_, -1));
        return Reap();
    }

    // Call only before the child has been reaped: `process_` is 0 afterwards, and `kill` on 0
    // signals the whole process group.
    void Kill() {
        // The kill comes before the pipe is closed, or the child could see the end and shut down
        // in good order.
        kill(process_, SIGKILL);
        Reap();
        if (end_ >= 0) close(std::exchange(end_, -1));
    }

private:
    int Reap() {
        // Once reaped, the number may belong to another process, so the stored status is given
        // instead.
        if (process_ <= 0) return status_;
        waitpid(std::exchange(process_, 0), &status_, 0);
        return status_;
    }

    pid_t process_ = 0;
    int end_ = -1;
    int status_ = -1;
    bool started_ = false;
};

// What a run of the workbench left. The status is as `waitpid` gives it, to be taken apart with
// `WIFEXITED` and `WEXITSTATUS`.
struct Ended {
    int status = -1;
    std::string errors;
};

/// Runs `varnock-dev drive --data FOLDER` on the commands given, and reads its standard error.
Ended Drive(const std::filesystem::path& dataFolder, const std::string& commands) {
    const std::filesystem::path program = Content::Root().parent_path() / "varnock-dev";
    int input[2];
    int errors[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int nowhere = open("/dev/null", O_WRONLY);
        // The copies made by `dup2` do not close on exec, so the program keeps these three streams
        // while the original pipe ends go.
        dup2(input[0], STDIN_FILENO);
        dup2(nowhere, STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "drive", "--data", dataFolder.c_str(), nullptr);
        // Reached only when the program could not be started.
        _exit(127);
    }
    close(input[0]);
    // The read loop below ends only when no writing end is left, this one included.
    close(errors[1]);
    // Small enough for the pipe, so the program may read it whenever it likes.
    EXPECT_EQ(write(input[1], commands.data(), commands.size()), std::ssize(commands));
    close(input[1]);
    Ended ended;
    char buffer[4096];
    // Reads to the end before waiting: a child that filled the pipe would block, and waiting first
    // would then never return.
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;) ended.errors.append(buffer, got);
    close(errors[0]);
    waitpid(process, &ended.status, 0);
    return ended;
}

std::string Refusal(const std::filesystem::path& dataFolder) {
    return "Varnock is already running with the data folder " + dataFolder.string() + "; close it first.";
}

/// The one line that the workbench prints when it is refused.
std::string RefusalLine(const std::filesystem::path& dataFolder) {
    return "error: " + Refusal(dataFolder) + "\n";
}

TEST(DataFolderLock, ASecondGameOnAFolderInUseIsRefusedAndChangesNothing) {
    const TemporaryFolder data;
    FirstGame first(data.path);
    ASSERT_TRUE(first.Started());
    const auto before = Snapshot(data.path);
    // Makes sure the comparison at the end covers a real save and not an empty folder.
    ASSERT_THAT(before, Contains(testing::Key("preferences.json")));

    const Ended second = Drive(data.path, "state\n");
    EXPECT_TRUE(WIFEXITED(second.status));
    EXPECT_NE(WEXITSTATUS(second.status), EXIT_SUCCESS);
    EXPECT_EQ(second.errors, RefusalLine(data.path));

    try {
        // The same refusal is now tried inside the test's own process, where it comes as an
        // exception whose text can be compared.
        Device::Open(data.path);
        ADD_FAILURE() << "the device opened on a folder in use";
    } catch (const platform::FolderInUse& refused) {
        EXPECT_EQ(refused.what(), Refusal(data.path));
    }
    EXPECT_FALSE(Device::IsOpen());
    Device::Close();

    EXPECT_EQ(Snapshot(data.path), before);
    EXPECT_EQ(first.End(), 0);
}

TEST(DataFolderLock, AGameThatWasKilledLeavesNoLockBehind) {
    const TemporaryFolder data;
    FirstGame first(data.path);
    ASSERT_TRUE(first.Started());
    first.Kill();
    // The file stays; its lock went with the process.
    EXPECT_TRUE(std::filesystem::exists(data.path / Device::LOCK_FILE));

    EXPECT_NO_THROW(Device::Open(data.path));
    EXPECT_TRUE(Device::IsOpen());
    Device::Close();

    const Ended next = Drive(data.path, "state\n");
    EXPECT_EQ(next.status, 0) << next.errors;
}

TEST(DataFolderLock, TheDeviceHoldsTheFolderFromOpeningToClosingAndMayOpenItAgain) {
    const TemporaryFolder data;
    Device::Open(data.path);
    // A second opening by the process that already holds the folder must not be refused by its own
    // lock.
    Device::Open(data.path);
    EXPECT_TRUE(Device::IsOpen());
    const Ended refused = Drive(data.path, "");
    EXPECT_NE(refused.status, 0);
    EXPECT_EQ(refused.errors, RefusalLine(data.path));

    Device::Close();
    // The same folder is accepted once closed, which shows that the refusal above came from the
    // lock.
    EXPECT_EQ(Drive(data.path, "state\n").status, 0);
}

TEST(DataFolderLock, TheFirstStartAddsOnlyTheLockFileBeforeItSaves) {
    const TemporaryFolder data;
    Device::Open(data.path / "Varnock");
    // `ElementsAre` lists the whole content, so any further file made on opening would fail the
    // test.
    EXPECT_THAT(Snapshot(data.path), ElementsAre(testing::Key("./"), testing::Key("Varnock/"),
                                                 testing::Key(fmt::format("Varnock/{}", Device::LOCK_FILE))));
    Device::Close();
}

}  // namespace
}  // namespace varnock
