/*
 * Saves the player's record, breaks it in many ways and loads it again. GameInfo::Serialize makes
 * the bytes, the device's Saver keeps a main file and a spare ending in ".bak", and GameData::Load
 * reads them back through GameInfo::Deserialize, which throws FormatError or returns values in
 * range. Disk trouble is injected through replacements for the file calls, passed to a Saver or to
 * Restart. Throughout, a failed save or a damaged file must not cost the player the last good
 * record.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>

#include "engine/core/random.h"
#include "framework/constants.h"
#include "platform/nrbf/nrbf.h"
#include "platform/storage/saver.h"
#include "progress/record/game_data.h"
#include "tests/support/failing_file_calls.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_device.h"

namespace varnock {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using platform::Device;
namespace nrbf = platform::nrbf;

constexpr char SAVE[] = "varnock15.secret";

class SaveFileTest : public DeviceTest {
protected:
    /// Every member differs from a new record's, and numbers and dates differ from each other.
    static GameInfo Rich() {
        // The values go by position, so they must follow the order of the members in GameInfo. The
        // lists are unsorted and reach the highest ids allowed, 30, 63 and 21, which a load must
        // neither reorder nor cut. The 660 are the coins, and later tests add 40 to reach 700.
        // START + TimeSpan(1) shows that a date keeps its smallest unit.
        return {false,
                1,
                2,
                3,
                4,
                55,
                660,
                false,
                false,
                false,
                -7,
                8,
                START + TimeSpan(1),
                90,
                10,
                START - 1h,
                30,
                {0, 30, 4},
                {63, 0},
                {0, 21},
                21,
                41,
                49,
                12,
                {START - 50h, START - 25h},
                false,
                START + 2h};
    }

    /// What the next run would find.
    static GameInfo LoadAfresh() {
        GameData next;
        next.Load();
        return next.data;
    }

    // The bounds that loaded data must keep: upgrades 0 to 4, skins 0 to 30, hats 0 to 21,
    // challenges 0 to 63, coins not negative. An empty list passes, and dates are not checked.
    static bool IsInRange(const GameInfo& info) {
        const auto within = [](const std::vector<int>& values, int last) {
            return std::ranges::all_of(values, [&](int value) { return value >= 0 && value <= last; });
        };
        return within({info.upgradeArmor, info.upgradeHealth, info.upgradeAim, info.upgradeRainbow}, 4) &&
               within(info.unlockedSkinsIDs, 30) && within({info.currentSkin}, 30) &&
               within(info.unlockedHats, 21) && within({info.currentHat}, 21) &&
               within(info.challengesCompleted, 63) && info.coins >= 0;
    }

    LogCapture log;
};

TEST_F(SaveFileTest, NothingIsWrittenBeforeTheFirstLoad) {
    GameData progress;
    progress.AddCoins(5);
    progress.Save();
    // Lets pending writes finish, so that the missing file isn't merely a late one.
    Device::Flush();
    EXPECT_FALSE(exists(PathOf(SAVE)));

    progress.Load();
    EXPECT_THAT(log.infos, ElementsAre("gamedata file doesn't exist"));
    // Load finds no file and keeps the coins already in memory.
    EXPECT_EQ(progress.GetCoins(), 5);
    EXPECT_TRUE(Constants::IS_CONTINUE_FOR_STARS);
}

TEST_F(SaveFileTest, EveryChangeIsSavedUnaskedWithinASecondAndAtExit) {
    GameData progress;
    progress.Load();
    // Gets any save caused by the load out of the way before the record changes.
    Device::Flush();
    // Changes the data directly and calls no Save, so the saving must notice the difference by
    // itself.
    progress.data = Rich();
    // 30 frames of 1/60 s are half a second, inside the promised second.
    for (int frame = 0; frame < 30; ++frame) Device::Update(1 / 60.0f);
    // The write runs apart from the frames, so wait for it before reading the file.
    Device::Files().Wait();
    EXPECT_EQ(GameInfo::Deserialize(Read(SAVE)), Rich());
    EXPECT_THAT(Read(SAVE), AllOf(HasSubstr("GameData+GameInfo"),
                                  HasSubstr("Varnock, Version=0.0.0.0, Culture=neutral")));

    progress.AddCoins(1);
    progress.Load();  // The play scene restarts.
    Device::Close();
    EXPECT_EQ(GameInfo::Deserialize(Read(SAVE)).coins, Rich().coins + 1);
}

// Lets file call 0 fail, then call 1, and so on until a save gets through untouched. The first
// pass fails one call and lets later ones work; the second fails all calls from that point on,
// like a disk that stays full. A half-written main file would make Deserialize throw and fail the
// test.
TEST_F(SaveFileTest, WhicheverCallFailsTheOldOrTheNewRecordIsLeft) {
    const GameInfo old = Rich();
    GameInfo changed = old;
    changed.coins = 1;
    int oldLeft = 0;
    int newLeft = 0;
    for (const bool staysFull : {false, true}) {
        for (int failing = 0, callsMade = 1; failing < callsMade; ++failing) {
            // Each round starts again from the old record in the main file.
            Write(SAVE, old.Serialize());
            FailingFileCalls disk;
            disk.failFrom = failing;
            if (!staysFull) disk.failTo = failing;
            log.errors.clear();
            platform::Saver(Device::DataFolder(), disk).Save(SAVE, changed.Serialize());
            callsMade = disk.count;

            // A failure happened only if the call numbered failing was reached. With 8 calls in a
            // whole save, rounds 0 to 7 expect one error and round 8 expects none and ends the
            // loop.
            EXPECT_THAT(log.errors, SizeIs(failing < callsMade ? 1 : 0)) << failing;
            const GameInfo left = GameInfo::Deserialize(Read(SAVE));
            EXPECT_TRUE(left == old || left == changed) << failing;
            ++(left == old ? oldLeft : newLeft);
            // A failure cuts the save short, so go on until one runs to its end.
            if (failing < callsMade) callsMade = failing + 2;
        }
    }
    // Guards against a test that proves nothing: over both passes failures must hit before and
    // after the new record takes its place. At most two of the rounds that left the new record are
    // the untouched saves.
    EXPECT_GE(oldLeft, 2 * 7);
    EXPECT_GE(newLeft, 2 * 7);
}

TEST_F(SaveFileTest, OnAFullDiskARestartOfThePlaySceneKeepsTheNewerRecord) {
    Write(SAVE, Rich().Serialize());
    FailingFileCalls disk;
    // Saving fails from the first call on, yet loading still works, as the 660 coins plus 40 show
    // below.
    disk.failFrom = 0;
    Restart(disk);
    GameData progress;
    progress.Load();
    progress.AddCoins(40);
    Device::Flush();
    // The file still holds 660 coins, but the unsaved 700 in memory are newer and must win.
    progress.Load();
    EXPECT_EQ(progress.GetCoins(), 700);
    EXPECT_EQ(GameInfo::Deserialize(Read(SAVE)), Rich());

    // The disk works again, and Close gets the waiting record written. This reaches the device
    // because it uses this very object.
    disk.failFrom = FailingFileCalls::FOREVER;
    Device::Close();
    EXPECT_EQ(GameInfo::Deserialize(Read(SAVE)).coins, 700);
}

TEST_F(SaveFileTest, AnUnreadableFileIsMovedAsideAndTheLastGoodCopyIsUsed) {
    Write(SAVE, "no record");
    {
        GameData progress;
        progress.Load();
        EXPECT_THAT(log.errors, ElementsAre("data doesn't exist, load first"));
        EXPECT_EQ(progress.data, GameInfo());
        progress.data = Rich();
        // Restarts while the GameData is still alive, so that its new record is saved on the way
        // out.
        Restart();
    }
    // Cuts only the main file short, so the full record can come only from the spare.
    Write(SAVE, Rich().Serialize().substr(0, 100));
    EXPECT_EQ(LoadAfresh(), Rich());
    Restart();
    EXPECT_EQ(GameInfo::Deserialize(Read(SAVE)), Rich());
    // The second damaged file gets a new number instead of replacing the first.
    EXPECT_EQ(Read("varnock15.secret.unreadable"), "no record");
    EXPECT_EQ(Read("varnock15.secret.unreadable2").size(), 100u);
}

/// Real file calls, except that reading the named files is refused, as for a file that another user owns.
struct DeniedFiles : platform::FileCalls {
    // Bare file names without a folder, compared whole, so refusing the main file does not refuse
    // its ".bak".
    std::set<std::string> denied;
    int Open(const char* path) override {
        if (!denied.contains(std::filesystem::path(path).filename().string())) return FileCalls::Open(path);
        // The logged "Permission denied" comes from errno, so it must be set before the failing
        // return.
        errno = EACCES;
        return -1;
    }
};

// A refused file may hold good progress that can't be seen, so neither file may be overwritten for
// the rest of the run. If the main file is refused, the spare is played. If the spare is refused
// and the main file is missing or damaged, play starts from a blank record.
TEST_F(SaveFileTest, ACopyThatCannotBeReadIsLeftAsItIsAndNeverSavedTo) {
    const std::string SPARE = std::string(SAVE) + ".bak";
    const std::string rich = Rich().Serialize();
    struct Case {
        // Empty means that the file does not exist, for both files.
        std::optional<std::string> main;
        std::optional<std::string> spare;
        std::string denied;
        // The record expected in memory after loading.
        GameInfo played;
    };
    const std::vector<Case> cases{
        {rich, rich, SAVE, Rich()},
        {std::nullopt, rich, SPARE, GameInfo()},
        {"damaged", rich, SPARE, GameInfo()},
    };
    for (const auto& [main, spare, denied, played] : cases) {
        // Closes the previous device first, so that it can't write over the files laid out next.
        Device::Close();
        for (const auto& [name, bytes] : {std::pair{SAVE, main}, std::pair{SPARE.c_str(), spare}}) {
            // Removes leftovers of the case before; an absent file is no error here.
            std::filesystem::remove(PathOf(name));
            if (bytes) Write(name, *bytes);
        }
        DeniedFiles disk;
        disk.denied = {denied};
        Restart(disk);
        log.errors.clear();
        {
            GameData progress;
            progress.Load();
            EXPECT_EQ(progress.data, played) << denied;
            // A changed record, a repeated load and the closing are the moments that would
            // normally save.
            progress.AddCoins(40);
            progress.Load();
            Device::Close();
        }
        EXPECT_THAT(log.errors, Contains(AllOf(HasSubstr(denied + ": Permission denied"),
                                               HasSubstr("progress will not be saved"))));
        // The records are long: their bytes would flood the report.
        EXPECT_TRUE(Read(SPARE) == spare.value_or("")) << denied << ": the spare was written";
        // A damaged main file is moved aside and has nothing to compare. In the other cases an
        // absent file reads as empty.
        if (main != "damaged") {
            EXPECT_TRUE(Read(SAVE) == main.value_or("")) << denied << ": the main file was written";
        }
    }
    EXPECT_FALSE(exists(PathOf(SAVE))) << "only damage is moved aside";
    EXPECT_EQ(Read("varnock15.secret.unreadable"), "damaged");
    EXPECT_FALSE(exists(PathOf("varnock15.secret.bak.unreadable")));
}

TEST_F(SaveFileTest, MissingMembersKeepTheirBlanksAndWildValuesAreBroughtIntoRange) {
    using Ints = std::vector<int>;
    // Upgrades and coins are brought to the nearest bound: 9 becomes 4, -1 and -4 become 0. A hat
    // of 22 or a skin of 31 goes back to the default. In lists, ids out of range and repeats are
    // dropped and the first skin is added, so 7, 31, 7, -1 becomes 0, 7. The unknown member is
    // ignored. Missing flags become false rather than what a new record has.
    Write(SAVE, nrbf::Write({"GameData+GameInfo",
                             "Old",
                             {{"currentHat", 22},
                              {"upgradeAim", 9},
                              {"upgradeArmor", -1},
                              {"currentSkin", 31},
                              {"coins", -4},
                              {"unknown", 1},
                              {"unlockedSkinsIDs", Ints{7, 31, 7, -1}},
                              {"challengesCompleted", Ints{64, 3, 3}}}}));
    EXPECT_EQ(LoadAfresh(), (GameInfo{.upgradeAim = 4,
                                      .soundOn = false,
                                      .needShowTutorial = false,
                                      .needShowRate = false,
                                      .gameplaysBeforeShowRate = 0,
                                      .unlockedSkinsIDs = {0, 7},
                                      .challengesCompleted = {3}}));
}

// Tries all lengths from 0 to one byte short of the whole. Each must end in FormatError; any other
// exception fails the test.
TEST_F(SaveFileTest, EveryTruncationIsRefused) {
    const std::string bytes = Rich().Serialize();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<char> exact(bytes.begin(),
                                      bytes.begin() + length);  // So that the sanitizer sees its end.
        EXPECT_THROW(GameInfo::Deserialize({exact.data(), length}), nrbf::FormatError) << length;
    }
}

// Makes one random change at one place. The choices aim at what a reader trusts: type codes,
// lengths and the alignment of what follows.
void Mutate(std::string& bytes, RandomGenerator& random) {
    const int at = random.Range(0, static_cast<int>(bytes.size()));
    switch (random.Range(0, 6)) {
        // The shift binds tighter than ^, so this flips a single bit.
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ 1 << random.Range(0, 8)); break;
        case 1: bytes[at] = static_cast<char>(random.Range(0, 22)); break;  // The format's codes.
        // Read as a little-endian 32-bit number, these bytes are 2147483647 or -1, the extremes
        // for a length or count. Near the end fewer than four bytes are replaced and the text
        // grows.
        case 2: bytes.replace(at, 4, random.Range(0, 2) ? "\xff\xff\xff\x7f" : "\xff\xff\xff\xff"); break;
        case 3: bytes.erase(at, random.Range(1, 9)); break;
        // Repeats an earlier piece, which shifts the rest and can duplicate whole parts. substr
        // makes a copy, so inserting into the same string is fine.
        case 4: bytes.insert(at, bytes.substr(random.Range(0, at), random.Range(1, 30))); break;
        default: bytes[at] = static_cast<char>(random.Next());
    }
}

/// The parameter is the seed; ten cases share the work between cores.
class MutatedSaveTest : public SaveFileTest, public WithParamInterface<int> {};

// The two allowed outcomes are a record in range or a FormatError. Other exceptions escape the
// catch and fail the test. Seed and index i together name a failing input.
TEST_P(MutatedSaveTest, LoadsInRangeOrIsRefused) {
    constexpr int MUTATIONS = 10'000;
    const std::string original = Rich().Serialize();
    RandomGenerator random(GetParam());
    int loaded = 0;
    for (int i = 0; i < MUTATIONS; ++i) {
        std::string bytes = original;
        for (int changes = random.Range(1, 4); changes > 0; --changes) Mutate(bytes, random);
        try {
            GameData progress;
            progress.data = GameInfo::Deserialize(bytes);
            ASSERT_TRUE(IsInRange(progress.data)) << i;
            // Arithmetic on whatever dates came in must not overflow.
            progress.NeedShowGift();
            progress.CalcPlayDaysInARow();
            ++loaded;
        } catch (const nrbf::FormatError&) {
        }
    }
    // Between 1000 and 9000 of the 10,000 must load. Otherwise the mutations would be too harsh or
    // too mild to try both outcomes.
    EXPECT_THAT(loaded, AllOf(Gt(MUTATIONS / 10), Lt(MUTATIONS * 9 / 10)));
}

// Yields the seeds 0 to 9, as the end is excluded.
INSTANTIATE_TEST_SUITE_P(Seeds, MutatedSaveTest, Range(0, 10));

}  // namespace
}  // namespace varnock
