#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/device.h"
#include "platform/storage/files.h"
#include "platform/storage/saver.h"
#include "progress/record/game_data.h"
#include "tests/support/log_capture.h"
#include "tools/driver.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

using namespace testing;
using platform::Device;
namespace fs = std::filesystem;

/// A disk that fetched files have filled: no new file fits while one of them is left.
struct FilledByPictures : platform::FileCalls {
    fs::path folder;
    int Create(const char* path) override {
        if (!exists(folder / "sounds") &&
            !std::ranges::any_of(fs::directory_iterator(folder),
                                 [](const auto& file) { return file.path().extension() == ".gif"; }))
            return FileCalls::Create(path);
        errno = ENOSPC;
        return -1;
    }
};

TEST(FullDisk, FetchedFilesGiveWayToProgress) {
    const LogCapture log;
    const TemporaryFolder data;
    // Outlives the game, which writes through it to the end.
    FilledByPictures disk;
    disk.folder = data.path;
    Driver driver({.dataFolder = data.path});
    GameData::Instance().Load();
    Device::Flush();
    const auto write = [&](const fs::path& name) {
        ASSERT_FALSE(platform::ReplaceFile(data.path / name, "bytes", platform::Durability::Cached));
    };
    for (const char* name :
         {"app-0123456789abcdef.gif", "other-fedcba9876543210.gif", "sounds/123", "ownAdCfg"})
        write(name);

    Device::Open(data.path, disk);
    const int coins = GameData::Instance().GetCoins() + 40;
    GameData::Instance().AddCoins(40);
    driver.Wait(1);
    // The frames may have ended before the disk answered: one more sees the failure.
    Device::Files().Wait();
    driver.RunFrame();
    Device::Files().Wait();

    EXPECT_TRUE(Device::Files().IsSaved(GameData::FILE_NAME));
    GameData next;
    next.Load();
    EXPECT_EQ(next.GetCoins(), coins);
    EXPECT_FALSE(exists(data.path / "app-0123456789abcdef.gif"));
    EXPECT_FALSE(exists(data.path / "other-fedcba9876543210.gif"));
    EXPECT_FALSE(exists(data.path / "sounds"));
    EXPECT_TRUE(exists(data.path / "ownAdCfg")) << "only what can be fetched again goes";
    EXPECT_THAT(log.warnings,
                Contains(HasSubstr("The disk is full: fetched pictures and sounds are removed")));
}

}  // namespace
}  // namespace varnock
