/*
 * Opens a device on a temporary folder and checks what reaches the disk and what a restart reads
 * back, also when file calls fail or hang. Values are set in memory at once; Update, Flush, Close
 * or Restart gets them written, and the Saver does the writing on another thread, so a test waits
 * for it before reading a file. A file is written under a temporary name first, and a record also
 * gets a spare copy. Tests that pass in their own FileCalls must detach the device from it before
 * it goes out of scope.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <future>
#include <mutex>

#include "platform/phone/analytics.h"
#include "platform/phone/links.h"
#include "platform/phone/online_games.h"
#include "platform/storage/saver.h"
#include "tests/support/failing_file_calls.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_device.h"
#include "tools/temporary_folder.h"

namespace varnock::platform {
namespace {

using namespace testing;

constexpr char PREFS[] = "preferences.json";

TEST_F(DeviceTest, PreferencesReachTheDiskWithinASecondOfFrames) {
    Device::Prefs().SetInt("stars", -3);
    Device::Prefs().SetFloat("height", 2);
    Device::Prefs().SetString("name", "Zoë \"Z\"");
    // 30 frames of 1/60 make half a second, which has to be enough for the save to be queued.
    for (int frame = 0; frame < 30; ++frame) Device::Update(1 / 60.0f);
    Device::Files().Wait();

    // A second reader on the same folder sees the file and not the values that the device still
    // holds in memory.
    Saver saver(Device::DataFolder());
    const Preferences read(saver);
    EXPECT_EQ(read.GetInt("stars"), -3);
    EXPECT_EQ(read.GetFloat("height"), 2);
    EXPECT_EQ(read.GetString("name"), "Zoë \"Z\"");
    // The value is there but is a text, so the fallback is returned.
    EXPECT_EQ(read.GetInt("name", 7), 7);
}

TEST_F(DeviceTest, FramesGoOnWhileTheDiskHangs) {
    struct HangingDisk : FileCalls {
        std::promise<void> release;
        // A shared future can be waited on by each Sync, and once released it lets later calls
        // straight through.
        std::shared_future<void> released = release.get_future();
        int Sync(int) override { return released.wait(), 0; }
    } disk;
    Restart(disk);
    for (int frame = 1; frame <= 100; ++frame) {
        Device::Prefs().SetInt("frame", frame);
        Device::Update(0.1f);
    }
    // The hanging sync comes before the new file takes its final name, so nothing is seen under
    // that name yet.
    EXPECT_EQ(Read(PREFS), "");
    // Must come before Restart, which finishes the pending writes and would otherwise hang on this
    // disk.
    disk.release.set_value();
    Restart();
    EXPECT_EQ(Device::Prefs().GetInt("frame"), 100);
}

TEST_F(DeviceTest, UnreadablePreferencesAreMovedAsideAndTheLastGoodCopyIsUsed) {
    const LogCapture log;
    Device::Prefs().SetInt("stars", 12);
    // The suffix counts up because the earlier damaged files are still there. The last text nests
    // 100,000 levels deep, which would exhaust the stack of a parser that recurses without a
    // limit.
    const std::vector<std::pair<std::string, std::string>> damage{
        {".unreadable", "{\"stars\": 1"}, {".unreadable2", ""}, {".unreadable3", std::string(100'000, '[')}};
    for (const auto& [suffix, text] : damage) {
        // Closing comes first so that no pending save can replace the damaged text; on the first
        // pass it also writes the 12 that is later restored.
        Device::Close();
        Write(PREFS, text);
        Restart();
        EXPECT_EQ(Device::Prefs().GetInt("stars"), 12);
        EXPECT_TRUE(exists(PathOf(PREFS + suffix)));
        EXPECT_EQ(Read(PREFS + suffix), text);
    }
}

TEST_F(DeviceTest, ValuesThatAreNeitherNumbersNorTextsOutliveASave) {
    const LogCapture log;
    Device::Close();
    Write(PREFS, R"({"stars": 3, "flag": true, "list": [1, {"a": null}]})");
    Restart();
    EXPECT_EQ(Device::Prefs().GetString("flag", "none"), "none");
    EXPECT_EQ(Device::Prefs().GetOtherAsJson("list"), R"([1,{"a":null}])");
    EXPECT_EQ(Device::Prefs().GetOtherAsJson("stars"), "3");
    // A change forces the file to be written anew, so the flag and the list must be carried over
    // and are not just left lying in an untouched file.
    Device::Prefs().SetInt("stars", 4);
    Restart();
    EXPECT_EQ(Device::Prefs().GetInt("stars"), 4);
    EXPECT_EQ(Device::Prefs().GetOtherAsJson("flag"), "true");
    EXPECT_EQ(Device::Prefs().GetOtherAsJson("list"), R"([1,{"a":null}])");
}

TEST_F(DeviceTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    const LogCapture log;
    Write(PREFS, "damaged");
    FailingFileCalls disk;
    // Fails the first file call alone, the one that would move the file aside. Later calls would
    // succeed, so it is not the disk that keeps the damaged text in place.
    disk.failFrom = disk.failTo = 0;
    Restart(disk);
    Device::Prefs().SetInt("stars", 1);
    Device::Close();
    EXPECT_EQ(Read(PREFS), "damaged");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be moved aside")));
}

TEST_F(DeviceTest, AFullDiskIsLoggedOnceAndSavingResumesWhenThereIsRoom) {
    const LogCapture log;
    FailingFileCalls disk;
    disk.failFrom = 0;
    Restart(disk);
    for (int stars = 1; stars <= 3; ++stars) {
        Device::Prefs().SetInt("stars", stars);
        Device::Files().Save("record", std::to_string(stars));
        Device::Flush();
    }
    // Three rounds over two files all fail, yet one error is logged.
    EXPECT_THAT(log.errors, ElementsAre(AllOf(StartsWith("Save Error: "), HasSubstr("No space"))));

    disk.failFrom = FailingFileCalls::FOREVER;
    // No value has changed since the failures, so this save can come only from the retry that a
    // second of updates brings.
    Device::Update(1);
    Device::Files().Wait();
    EXPECT_THAT(Read(PREFS), HasSubstr("\"stars\": 3"));
    EXPECT_EQ(Read("record"), "3");
    // The disk lives in this test, so the device has to let go of it before the test returns.
    Device::Close();
}

TEST_F(DeviceTest, AFolderThatCannotBeMadeOnlyLogsOnce) {
    const LogCapture log;
    Write("file", "");
    // The parent is a plain file, so the folder cannot be made. Values still work in memory.
    Device::Open(PathOf("file/Varnock"));
    Device::Prefs().SetInt("stars", 5);
    Device::Files().Save("record", "5");
    Device::Flush();
    EXPECT_EQ(Device::Prefs().GetInt("stars"), 5);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("progress will not be saved")));
    Device::Close();
}

TEST_F(DeviceTest, WhatLiesAtTheTemporaryNameIsRemovedNeverWrittenThrough) {
    const std::string temporary = std::string(PREFS) + ".tmp";
    Write("elsewhere", "not the game's");
    for (const bool isLink : {true, false}) {
        if (isLink) {
            // Opening this name for writing without care would follow the link and overwrite the
            // file elsewhere.
            std::filesystem::create_symlink(PathOf("elsewhere"), PathOf(temporary));
        } else {
            Write(temporary, "stale");
        }
        Device::Prefs().SetInt("stars", isLink ? 1 : 2);
        Device::Flush();
        EXPECT_EQ(Read("elsewhere"), "not the game's");
        // The status is taken without following links, so preferences that had become the link
        // itself would fail here.
        EXPECT_TRUE(is_regular_file(symlink_status(PathOf(PREFS)))) << isLink;
        EXPECT_THAT(Read(PREFS), HasSubstr(isLink ? "\"stars\": 1" : "\"stars\": 2"));
        EXPECT_FALSE(exists(symlink_status(PathOf(temporary))));
    }
}

TEST_F(DeviceTest, FoldersThatTheGameMakesAreForTheUserAlone) {
    // With 022 a folder made with default rights would get 0755, so the 0700 below has to be asked
    // for by the code. The old mask is put back at the end.
    const mode_t umask = ::umask(022);
    Device::Open(PathOf("share/Varnock"));
    Device::JournalOf(JournalKind::analytics).Add("shot");
    Device::Flush();
    for (const char* folder : {"share", "share/Varnock", "share/Varnock/logs"}) {
        EXPECT_EQ(static_cast<int>(status(PathOf(folder)).permissions()), 0700) << folder;
    }
    ::umask(umask);
}

TEST_F(DeviceTest, ASpareThatCannotBeWrittenIsNamedAndItsRetriesLeaveTheMainFileAlone) {
    struct SpareFails : FileCalls {
        // Counted on the Saver's thread and read on the test's.
        std::atomic<int> mainWrites = 0;
        int Create(const char* path) override {
            // The spare's name ends in "record.bak.tmp" and so is not counted here.
            if (std::string_view(path).ends_with("record.tmp")) ++mainWrites;
            if (!std::string_view(path).ends_with(".bak.tmp")) return FileCalls::Create(path);
            errno = EACCES;
            return -1;
        }
    } disk;
    const LogCapture log;
    Restart(disk);
    Device::Files().Save("record", "5");
    for (int second = 0; second < 3; ++second) {
        Device::Update(1);
        Device::Files().Wait();
    }
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("record.bak: Permission denied"))));
    // Three seconds of retries concern the spare alone; the main file was written once and is not
    // made again.
    EXPECT_EQ(disk.mainWrites, 1);
    EXPECT_EQ(Read("record"), "5");
    Device::Close();
}

TEST(SaverTest, RecordsAreWrittenBeforeLogs) {
    /// Holds the first file until the others are queued.
    struct Recording : FileCalls {
        std::promise<void> entered;
        std::promise<void> release;
        std::mutex mutex;
        std::vector<std::string> made;
        int Create(const char* path) override {
            bool first = false;
            {
                // The lock covers the list alone and is dropped before the wait, so the disk can
                // hang without holding the mutex.
                const std::lock_guard lock(mutex);
                made.push_back(std::filesystem::path(path).filename());
                first = made.size() == 1;
            }
            // The promises allow a single use: a second set_value or get_future would throw, so
            // just the first call may come here.
            if (first) {
                entered.set_value();
                release.get_future().wait();
            }
            return FileCalls::Create(path);
        }
    } disk;
    const TemporaryFolder folder;
    Saver saver(folder.path, disk);
    saver.Save("a", "holds the disk", Saver::Worth::Disposable);
    // Makes sure that the first file is already being written. Otherwise the record could overtake
    // it, and the order below would depend on timing.
    disk.entered.get_future().wait();
    saver.Save("logs/analytics.log", "line", Saver::Worth::Disposable);
    saver.Save("varnock15.secret", "record");
    disk.release.set_value();
    saver.Wait();
    // The record passes the log that was queued before it. It also gets a spare, which disposable
    // files do not.
    EXPECT_THAT(disk.made, ElementsAre("a.tmp", "varnock15.secret.tmp", "varnock15.secret.bak.tmp",
                                       "analytics.log.tmp"));
}

TEST(SaverTest, AWritePastTheFileSizeLimitFailsAndTheGameGoesOn) {
    constexpr rlim_t LIMIT = 16 * 1024;
    const TemporaryFolder folder;
    ASSERT_FALSE(ReplaceFile(folder.path / "logs/analytics.log", "old\n"));
    // The limit must not reach this process, and the game's start is what ignores the signal.
    EXPECT_EXIT(
        {
            IgnoreFileSizeLimitSignal();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = LIMIT;
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool saved = [&] {
                // Made inside the child process, since a writer thread started before the fork
                // would not exist there.
                Saver saver(folder.path);
                // 32 KiB against a limit of 16 KiB, so this write fails, while the short record
                // after it still fits.
                saver.Save("logs/analytics.log", std::string(2 * LIMIT, 'x'), Saver::Worth::Disposable);
                saver.Save("varnock15.secret", "record");
                saver.Wait();
                return !saver.IsSaved("logs/analytics.log") && saver.IsSaved("varnock15.secret");
            }();
            std::_Exit(saved ? 0 : 1);
        },
        ExitedWithCode(0), "Save Error: .*analytics.log: File too large");
    // The child's files are read here in the parent, as the folder is shared and outlives the
    // child.
    EXPECT_EQ(ReadFile(folder.path / "varnock15.secret"), "record");
    EXPECT_EQ(ReadFile(folder.path / "logs/analytics.log"), "old\n")
        << "a log that cannot grow is left as it is";
}

TEST(DataFolder, FollowsTheXdgRules) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Device::DefaultDataFolder(), "/data/Varnock");
    // A relative path does not count, so the default below HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Device::DefaultDataFolder(), "/home/ann/.local/share/Varnock");
}

TEST_F(DeviceTest, TheDataFolderOverridesSingleSettingsAndBadOverridesAreIgnored) {
    const LogCapture log;
    Write("settings.yaml",
          "server: http://localhost:1\nplatform: Toaster\nsrever: x\ninstalled_apps: [a.b]\n");
    Restart();
    EXPECT_EQ(Device::Config().GetString("server"), "http://localhost:1");
    EXPECT_EQ(Device::Config().GetString("app_name"), "Varnock");
    EXPECT_EQ(Device::Platform(), PlatformKind::Android);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("settings.yaml:2")));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("srever")));
    EXPECT_EQ(IsAppInstalled("a.b"), true);

    // A file that is no map is ignored as a whole, so the server of the former file is gone too.
    Write("settings.yaml", "[not, a, map]");
    Restart();
    EXPECT_EQ(Device::Config().GetString("server"), "");
}

TEST_F(DeviceTest, JournalsKeepTheNewestWholeLinesUnderTheCap) {
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < 2000; ++i) EventLog::LogEvent("shot", {{"number", fmt::format("{}/{}", run, i)}});
        Restart();
    }
    const std::string text = Read("logs/analytics.log");
    EXPECT_LE(text.size(), Journal::MAX_BYTES);
    // Trimming by bytes alone could leave half a line at the top; a full timestamp there shows
    // that whole lines were dropped.
    EXPECT_THAT(text,
                AllOf(StartsWith("2020-06-03T12:00:00+03:00 event-log shot"), EndsWith("number=1/1999\n")));
}

TEST_F(DeviceTest, OnlineGamesKeepsTheBestResultsBetweenRuns) {
    EXPECT_TRUE(Device::Games().ReportScore("best_score", 40));
    Device::Games().ReportScore("best_score", 12);
    Device::Games().IncrementProgress("score_40", 60);
    Device::Games().IncrementProgress("score_40", 60);
    // A later, lower report must not take back what was reached, just as the score of 12 does not
    // replace 40.
    Device::Games().ReportProgress("score_40", 5);
    EXPECT_FALSE(Device::Games().ReportProgress("", 100));
    Restart();

    EXPECT_EQ(Device::Games().Leaderboards()[0].best, 40);
    EXPECT_EQ(Device::Games().Leaderboards()[1].best, std::nullopt);
    // The empty id is refused and must not have touched the first achievement.
    EXPECT_EQ(Device::Games().Achievements()[0].progress, 0);
    EXPECT_EQ(Device::Games().Achievements()[1].progress, OnlineGames::COMPLETE);
}

TEST_F(DeviceTest, OnlyWebMailAndStoreLinksAreLetOut) {
    const LogCapture log;
    // The last one has an allowed scheme but holds a line break, which is enough to refuse it.
    for (const std::string url : {"file:///etc/passwd", "--help", "", "https://a.b/\nc"}) OpenUrl(url);
    EXPECT_THAT(Logged(JournalKind::links), Not(HasSubstr("open")));
    OpenUrl("mailto:a@b.example");
    // Shows that an accepted link is logged as "open", so the absence of that word above means
    // something.
    EXPECT_THAT(Logged(JournalKind::links), EndsWith("open mailto:a@b.example\n"));
}

}  // namespace
}  // namespace varnock::platform
