/*
 * Follows values from the storage helpers down to the raw preference text or file, and back again.
 * LocalData keeps single items as JSON text, plain or enciphered, while JsonFileManager and
 * FileManager write files, and the profile and the cooldowns are stored on top of LocalData. Tests
 * often look at the stored text itself, because it must stay readable to later runs. Unreadable
 * data is copied aside under an "_unreadable" key and a default takes its place.
 */
#include <gmock/gmock.h>

#include "services/profile/user_data.h"
#include "services/storage/des_encoder.h"
#include "services/storage/file_manager.h"
#include "services/storage/json_file_manager.h"
#include "services/storage/local_data.h"
#include "services/storage/xml_deserialize.h"
#include "services/time_span_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_device.h"

namespace varnock::Mavo {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Helper::LocalData;
using platform::Device;
using StorageTest = DeviceTest;

// The raw preference text, still enciphered if it was saved that way. LocalData puts the prefix
// before the item's name.
std::string Stored(const std::string& item) {
    return Device::Prefs().GetString("Varnock_" + item);
}

// Saves the value plain and then enciphered under the same name, so the second write also replaces
// a stored value of the other kind. Both forms must hold the same text and give back an equal
// value.
template <class T>
void ExpectStoredAs(const T& value, const std::string& text) {
    LocalData::SaveData("item", value);
    EXPECT_EQ(Stored("item"), text);
    EXPECT_EQ(LocalData::GetData<T>("item"), value);
    LocalData::SaveData("item", value, true);
    EXPECT_EQ(Helper::DESEncoder::Decrypt(Stored("item")), text);
    EXPECT_EQ(LocalData::GetData<T>("item", true), value);
}

TEST_F(StorageTest, ValuesHaveTheirStoredForms) {
    ExpectStoredAs(true, "true");
    ExpectStoredAs(-12, "-12");
    // An enum is stored as its number, so renumbering GameMode would change the meaning of saved
    // items.
    ExpectStoredAs(GameMode::CHALLENGE, "10");
    ExpectStoredAs(1.0f, "1.0");
    // The float's own shortest text is stored; widened to double, it would have read
    // 0.10000000149011612.
    ExpectStoredAs(0.1f, "0.1");
    ExpectStoredAs(std::string("a \"é\""), R"("a \"é\"")");
    ExpectStoredAs(std::vector{1, 2}, "[1,2]");
    ExpectStoredAs(std::optional<int>(), "");
}

TEST_F(StorageTest, NoneGivesTheDefaultUnlessItIsEnciphered) {
    LocalData::SaveData("item", std::optional<int>());
    EXPECT_EQ(LocalData::GetData("item", false, 7), 7);
    LocalData::SaveData("item", std::optional<int>(), true);
    // The same absent value, once enciphered, reads back as an int's zero and not as the default
    // 7.
    EXPECT_EQ(LocalData::GetData("item", true, 7), 0);
}

TEST_F(StorageTest, EveryUnreadableTextIsKeptAndTheDefaultIsUsed) {
    const LogCapture log;
    // The repeated text makes a second error but no second copy. The third is valid JSON of the
    // wrong type, and counts as unreadable for an int.
    for (const char* text : {"{broken", "{broken", "\"a text\""}) {
        Device::Prefs().SetString("Varnock_item", text);
        EXPECT_EQ(LocalData::GetData("item", false, 7), 7);
    }
    // Plain text read as enciphered fails too. That text already has its copy, so
    // "item_unreadable3" stays empty while the errors reach four.
    EXPECT_EQ(LocalData::GetData("item", true, 7), 7);
    EXPECT_EQ(Stored("item_unreadable"), "{broken");
    EXPECT_EQ(Stored("item_unreadable2"), "\"a text\"");
    EXPECT_EQ(Stored("item_unreadable3"), "");
    EXPECT_THAT(log.errors, SizeIs(4));
}

TEST_F(StorageTest, AStoredValueThatIsNoTextIsKeptWhenTheItemIsWritten) {
    const LogCapture log;
    // An int lies where the profile's text belongs. Reading gives a new profile with its 2
    // tickets, and the 5 is kept as text under the spare key.
    Device::Prefs().SetInt("Varnock_User_Data_Location", 5);
    EXPECT_EQ(UserData::Instance().SelfData().TicketCount, 2);
    EXPECT_EQ(Stored("User_Data_Location_unreadable"), "5");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("holds no text")));
}

TEST_F(StorageTest, AFailedEnciphermentKeepsTheOldValue) {
    const LogCapture log;
    LocalData::SaveData("item", 1, true);
    JsonFileManager::SaveJson("file", "1");
    const std::string before = Stored("item");
    // From here on enciphering fails, and both ways of saving must leave what they stored before.
    Device::Config().Set("cipher_key", "too short");

    LocalData::SaveData("item", 2, true);
    EXPECT_FALSE(JsonFileManager::SaveJson("file", "2", true));
    EXPECT_EQ(Stored("item"), before);
    EXPECT_EQ(Read("file.json"), "1\n");
    // The two bytes are UTF-8 for a no-break space. The literal is split because the F of "Failed"
    // is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(Helper::DESEncoder::Encrypt("a"),
              "Encrypt\xC2\xA0"
              "Failed!");
}

TEST_F(StorageTest, OpensslDeciphersTheStoredProfile) {
    // Reading the profile first is what creates and stores it; the next line needs it in the
    // preferences.
    const UserInfo profile = UserData::Instance().SelfData();
    Write("stored", Stored("User_Data_Location"));
    // Undoes the storage steps with outside tools: base64 twice, then DES in CBC mode with key and
    // IV given as hex. OpenSSL 3 keeps single DES in its legacy provider, and naming one provider
    // stops the default one from loading by itself, so both are named.
    const std::string command = fmt::format(
        "cd '{}' && base64 -d stored | base64 -d | openssl enc -d -des-cbc -provider legacy -provider "
        "default -K {} -iv {} > plain",
        Device::DataFolder().string(), Device::Config().GetString("cipher_key"),
        Device::Config().GetString("cipher_iv"));
    // The status is that of openssl, the last command in the pipe. Without a good result there is
    // no plain text to compare, so the test stops here.
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_THAT(profile.UserId, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Fixes the order and spelling of the profile's fields. The name is built from the id's first
    // four characters: an id starting "3fa9" gives "Player 3fa9".
    EXPECT_EQ(Read("plain"),
              R"({"UserId":")" + profile.UserId + R"(","Name":"Player )" + profile.UserId.substr(0, 4) +
                  R"(","Level":0,"Rank":0,"LastBeyond":0,"CoinCount":0,"TicketCount":2,"CurUserSkinId":0,)"
                  R"("GotSkins":[0],"GameOpen":[0],"isHadSetName":false,"CurUserBowType":0,"GotBows":[0]})");
}

TEST_F(StorageTest, JsonFilesRoundTripAndBadOnesGiveNothing) {
    using Names = std::vector<std::string>;
    const LogCapture log;
    EXPECT_EQ(JsonFileManager::GetObjectListForJsonName<Names>("names"), std::nullopt);
    EXPECT_THAT(log.errors, ElementsAre(PathOf("names.json").string() + " - 读取的文件不存在！"));

    for (const bool enciphered : {false, true}) {
        JsonFileManager::SaveJson("names", R"([ "a b" ])", enciphered);
        EXPECT_EQ(JsonFileManager::GetObjectListForJsonName<Names>("names", enciphered), Names{"a b"});
        // The last argument removes spaces before parsing, even inside strings, so "a b" comes
        // back as "ab".
        EXPECT_EQ(JsonFileManager::GetObjectListForJsonName<Names>("names", enciphered, true), Names{"ab"});
        // Reading in the other mode than the file was written in gives nothing, in both
        // directions.
        EXPECT_EQ(JsonFileManager::GetObjectListForJsonName<Names>("names", !enciphered), std::nullopt);
    }
    EXPECT_EQ(JsonFileManager::FromJson<Names>("null"), std::nullopt);
}

TEST_F(StorageTest, AByteFileThatCannotBeReadGivesNothing) {
    const LogCapture log;
    // Zero, the highest byte and a newline would show up any handling of the bytes as text.
    const std::vector<std::uint8_t> bytes{0, 255, 10};
    // A missing byte file is no error, unlike a missing JSON file; the empty log below confirms
    // it.
    EXPECT_EQ(FileManager::FileGetByte("image"), std::nullopt);
    EXPECT_TRUE(FileManager::FileSaveByte("image", bytes));
    EXPECT_EQ(FileManager::FileGetByte("image"), bytes);
    EXPECT_THAT(log.errors, IsEmpty());

    // A folder in the file's place makes both reading and saving fail, and the two calls log one
    // error each.
    create_directory(PathOf("folder.bytes"));
    EXPECT_EQ(FileManager::FileGetByte("folder"), std::nullopt);
    EXPECT_FALSE(FileManager::FileSaveByte("folder", bytes));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("文件读取错误 error : "), _));
}

struct Bow {
    int price;
};

// XmlDeserialize finds this by argument-dependent lookup, so it has to stay in Bow's namespace. A
// missing price would read as 0, since as_int falls back to that.
void from_xml(pugi::xml_node node, Bow& bow) {
    bow.price = node.child("price").text().as_int();
}

TEST(Xml, ReadsARecordOrThrows) {
    EXPECT_EQ(Helper::SerializationHelper::XmlDeserialize<Bow>("<Bow><price>3</price></Bow>").price, 3);
    EXPECT_ANY_THROW(Helper::SerializationHelper::XmlDeserialize<Bow>("<Bow>"));
}

TEST_F(StorageTest, ACooldownRunsFromItsLastStartAndOutlastsTheRun) {
    TimeSpanManager first;
    EXPECT_TRUE(first.CheckTimeOverOrNull("rank"));
    // Asking about an unknown key answers "over" and writes nothing.
    EXPECT_EQ(Stored("TIME_SPAN_LOC_DATA"), "");
    first.AddRecordTime("rank", 1);
    // A second start under the same key replaces the first, so one entry remains and it ends ten
    // seconds from now.
    first.AddRecordTime("rank", 0, 0, 10);
    EXPECT_EQ(Stored("TIME_SPAN_LOC_DATA"),
              R"([{"key":"rank","NextDateTimeStr":"-8586104320754775808",)"
              R"("NextDateTime":"2020-06-03T12:00:10+03:00","TimeUntilOver":"00:00:10","isCanOver":false}])");

    Restart();
    // A new manager has to take the cooldown from the preferences, as the first one's memory is
    // not shared with it.
    TimeSpanManager second;
    Calendar::Advance(9s);
    EXPECT_FALSE(second.CheckTimeOverOrNull("rank"));
    // Nine seconds plus one reaches the end exactly, which already counts as over. That check also
    // removes the entry, leaving an empty list.
    Calendar::Advance(1s);
    EXPECT_TRUE(second.CheckTimeOverOrNull("rank"));
    EXPECT_EQ(Stored("TIME_SPAN_LOC_DATA"), "[]");
}

TEST_F(StorageTest, ACooldownWithAnEmptyOrDamagedEndIsOver) {
    const LogCapture log;
    // An empty end is over without complaint; "soon" is over too, but logs the single error and
    // has its text kept aside.
    for (const std::string end : {"", "soon"}) {
        Device::Prefs().SetString("Varnock_TIME_SPAN_LOC_DATA",
                                  R"([{"key":"a","NextDateTimeStr":")" + end + "\"}]");
        EXPECT_TRUE(TimeSpanManager().CheckTimeOverOrNull("a"));
    }
    EXPECT_THAT(log.errors, SizeIs(1));
    EXPECT_THAT(Stored("TIME_SPAN_LOC_DATA_unreadable"), HasSubstr("soon"));
}

}  // namespace
}  // namespace varnock::Mavo
