/*
 * Drives the player's profile through its public calls and checks three results together: the
 * return value, the events announced and the profile as saved. The fixture writes each event down
 * as a line of text, and Events() hands the lines over and compares the live profile with one
 * freshly read from the preferences. Other tests put a profile of their own into storage before
 * the first read, or damage the preferences file to see its spare copy take over.
 */
#include "services/profile/user_data.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/core/names.h"
#include "play/loc_round_data_manager.h"
#include "progress/red_point_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/storage/des_encoder.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_device.h"

namespace varnock::Mavo {
namespace {

using namespace testing;
using platform::Device;

const std::string PREFS = "preferences.json";

class UserDataTest : public DeviceTest {
protected:
    // Subscribes before the test body runs, so the first change is already noted. Connections are
    // tied to listener_, a member of the fixture. The ticket line leaves out the third argument.
    UserDataTest() {
        UserData::actOnCoinChange.Connect(
            listener_, [this](int total, int change, bool x2) { Note("coins {} {} {}", total, change, x2); });
        UserData::actOnTickChange.Connect(
            listener_, [this](int total, int change, bool) { Note("tickets {} {}", total, change); });
        UserData::actOnNewSkinGot.Connect(listener_, [this](int id) { Note("new skin {}", id); });
        UserData::actOnSkinGot.Connect(
            listener_, [this](int id, bool isNew, bool bought) { Note("skin {} {} {}", id, isNew, bought); });
        UserData::actOnNewBowGot.Connect(listener_, [this](BowType bow) { Note("new {}", EnumName(bow)); });
        UserData::actOnNewGameGot.Connect(listener_,
                                          [this](GameMode mode) { Note("new {}", EnumName(mode)); });
    }

    /// The events since the last call. Each call also checks that the profile is saved as it stands.
    std::vector<std::string> Events() {
        // The temporary UserData has nothing in memory and must read from the preferences, so a
        // change that was announced but not saved fails here.
        EXPECT_EQ(UserData().SelfData(), user.SelfData());
        return std::exchange(events_, {});
    }

    // Enciphers the JSON, because that is the form in which the profile is read. Call it before
    // the first SelfData(), since a UserData that has loaded its profile keeps it.
    static void Store(const std::string& json) {
        Device::Prefs().SetString("Varnock_User_Data_Location", Helper::DESEncoder::Encrypt(json));
    }

    UserData user;

private:
    void Note(std::string_view format, const auto&... values) {
        // The format arrives as a parameter and is no constant expression, so fmt can check it
        // only at run time.
        events_.push_back(fmt::format(fmt::runtime(format), values...));
    }

    Entity listener_;
    std::vector<std::string> events_;
};

TEST_F(UserDataTest, BalancesChangeOnlyByWhatCanBePaid) {
    user.AddCoins(999, false);
    // A negative amount adds nothing: the balance is still 999, as the next steps show.
    user.AddCoins(-5);
    // All three are refused: 1000 is one more than the 999 coins, 0 is no payment, and 3 is more
    // than a new profile's 2 tickets.
    EXPECT_FALSE(user.ReduiceCoins(1000));
    EXPECT_FALSE(user.ReduiceCoins(0));
    EXPECT_FALSE(user.ReduiceTicks(3));
    EXPECT_THAT(Events(), IsEmpty());

    user.AddCoins(1, true, true);
    EXPECT_TRUE(user.ReduiceCoins(1000));
    EXPECT_THAT(Events(), ElementsAre("coins 1000 1 true", "coins 0 -1000 false"));

    // The 2 tickets plus INT_MAX stop at INT_MAX instead of wrapping, so paying 7 leaves
    // 2147483640.
    user.AddTicks(INT_MAX, false);
    EXPECT_TRUE(user.ReduiceTicks(7));
    EXPECT_THAT(Events(), ElementsAre("tickets 2147483640 -7"));
}

TEST_F(UserDataTest, PurchasesPayThenAnnounceAndLightTheDot) {
    user.AddCoins(500, false);
    // Neither item is owned yet, so neither can be put to use, and a price of 501 is more than the
    // 500 coins.
    EXPECT_FALSE(user.SetCurUseSkinId(5));
    EXPECT_FALSE(user.SetCurUseBow(BowType::bow_3));
    EXPECT_FALSE(user.BuySkinByCoin(5, 501));
    EXPECT_FALSE(RedPointManager::Instance().GetRedPointState(RedPointType::NewBow));

    EXPECT_TRUE(user.BuySkinByCoin(5, 300));
    // Payment is announced before the skin, so a listener for the skin already sees the new
    // balance. The coins run 500, 200, 100 and 0 through this test.
    EXPECT_THAT(Events(), ElementsAre("coins 200 -300 false", "new skin 5", "skin 5 true true"));
    // The skin has lit the NewBow dot, as no bow has been bought so far.
    EXPECT_EQ(Device::Prefs().GetInt("RED_POINT_RECORD_NewBow"), 1);
    EXPECT_FALSE(user.BuySkinByCoin(5, 100));
    EXPECT_THAT(Events(), ElementsAre("coins 100 -100 false", "skin 5 false true"));
    EXPECT_TRUE(user.BuyBowByCoin(BowType::bow_3, 100));
    EXPECT_THAT(Events(), ElementsAre("coins 0 -100 false", "new bow_3"));

    EXPECT_TRUE(user.SetCurUseSkinId(5));
    EXPECT_TRUE(user.SetCurUseBow(BowType::bow_3));
    // A bow already owned is added silently. The two calls for the owned skin 5 make a single
    // line, marked neither new nor bought.
    user.AddBow(BowType::bow_3);
    user.AddSkin(5, true);
    user.AddSkin(5);
    user.AddSkin(6, true);
    EXPECT_THAT(Events(), ElementsAre("skin 5 false false", "new skin 6", "skin 6 true false"));
}

TEST_F(UserDataTest, StarsOpenEachWorldOnce) {
    WholeGameCtrl::totalLoginDay = 3;
    user.CheckNewGameGetByStarAmount(199);
    EXPECT_THAT(Events(), IsEmpty());
    // One jump in stars can open several worlds, which are announced in order. The higher count
    // after it finds both already open and announces nothing.
    user.CheckNewGameGetByStarAmount(400);
    user.CheckNewGameGetByStarAmount(450);
    EXPECT_THAT(Events(), ElementsAre("new DESERT", "new NIGHT"));
    EXPECT_THAT(Logged(platform::JournalKind::analytics), HasSubstr("open_game day=3 GameMode=DESERT\n"));
}

TEST_F(UserDataTest, SavingBeforeTheFirstReadKeepsTheStoredProfile) {
    Store(R"({"CoinCount":70})");
    // Nothing has been read yet, so saving must load the stored profile first; writing a blank one
    // would lose the 70 coins.
    user.SetUserData();
    EXPECT_EQ(UserData().SelfData().CoinCount, 70);
}

TEST_F(UserDataTest, AProfileWithGapsIsCompletedAndAnUnreadableOneIsKept) {
    // Bad fields are mended one by one: the coins are too many for an int and stop at INT_MAX, the
    // null list, the unknown bow type and the absent fields take their defaults, and the extra key
    // is ignored.
    Store(R"({"Rank":4,"CoinCount":99999999999,"GotSkins":null,"CurUserBowType":40,"Extra":1})");
    EXPECT_EQ(user.SelfData(), (UserInfo{.Rank = 4, .CoinCount = INT_MAX}));
    EXPECT_EQ(UserData::LastRank, 4);

    const LogCapture log;
    // Valid JSON but no object, so a new profile replaces it and the old text is kept under the
    // spare key.
    Store("[1]");
    EXPECT_EQ(UserData().SelfData().TicketCount, 2);
    EXPECT_EQ(Helper::DESEncoder::Decrypt(Device::Prefs().GetString("Varnock_User_Data_Location_unreadable")),
              "[1]");
}

TEST_F(UserDataTest, AMissingOrDamagedProfileFileGivesWayToItsSpare) {
    struct Damage {
        std::string_view what;
        std::function<void(const TemporaryDevice&)> apply;
    };
    const std::vector<Damage> damages{
        {"missing", [](const TemporaryDevice& device) { remove(device.PathOf(PREFS)); }},
        {"empty", [](const TemporaryDevice& device) { device.Write(PREFS, ""); }},
        {"cut short",
         [](const TemporaryDevice& device) { device.Write(PREFS, device.Read(PREFS).substr(0, 40)); }},
        // A recovery that died after moving the damaged file aside, before moving the spare in.
        {"recovery cut off",
         [](const TemporaryDevice& device) {
             rename(device.PathOf(PREFS), device.PathOf(PREFS + ".unreadable"));
         }},
    };
    // Two kinds of record go into the preferences, so that the whole file and not just the profile
    // must come back. The id tells a recovered profile from a newly made one.
    user.AddCoins(500, false);
    LocRoundDataManager().SetRoundStar(GameMode::FOREST, 0, 3);
    const std::string id = user.SelfData().UserId;
    ASSERT_FALSE(id.empty());

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Closing the device first puts the current state on disk, where the file and its spare
        // must be equal before either is harmed.
        Device::Close();
        const std::string saved = Read(PREFS);
        ASSERT_EQ(Read(PREFS + ".bak"), saved);
        damage.apply(*this);
        // Starts before the restart, which is when the recovery logs its warning.
        const LogCapture log;
        Restart();

        // Uses new objects, because `user` still holds the profile in memory and would pass
        // without any recovery.
        EXPECT_EQ(UserData().SelfData().CoinCount, 500);
        EXPECT_EQ(UserData().SelfData().UserId, id);
        EXPECT_EQ(LocRoundDataManager().GetRoundStar(GameMode::FOREST, 0), 3);
        EXPECT_THAT(log.warnings, Contains(HasSubstr("last good copy")));
        // Writes the file and its spare anew, which gives the next kind of damage a sound pair to
        // start from.
        Device::Flush();
        EXPECT_EQ(Read(PREFS), saved);
        EXPECT_EQ(Read(PREFS + ".bak"), saved);
        // The file set aside must not linger, as the last case makes one of its own by renaming.
        remove(PathOf(PREFS + ".unreadable"));
    }
}

}  // namespace
}  // namespace varnock::Mavo
