/*
 * Drives the leaderboard popup as a player would, against a real, a dead or a scripted server, and
 * checks the rows, texts and stored ranking that result. OpenAs is the usual path: it swaps the
 * local player, moves the virtual clock on, shows the panel and waits for the log line that marks
 * an answer. The clock has to move between two answered requests, because the ranking data refuses
 * to load during its cooldown. The last three tests need no server; they check the estimate of
 * players passed, a single row and the cleaning of names.
 */
#include "engine/core/calendar.h"
#include "platform/net/http.h"
#include "services/leaderboard/player_name.h"
#include "services/leaderboard/ranking_panel.h"
#include "services/profile/user_data.h"
#include "tests/services/online/online_stage.h"

namespace varnock::Mavo {
namespace {

class Leaderboard : public OnlineStage {
protected:
    static UserInfo& Player() { return UserData::Instance().SelfData(); }
    // Each call adds a minute to the virtual clock's present value, so calls add up and no test
    // waits in real time.
    static void LetCooldownPass() { Calendar::SetVirtual(Calendar::Now() + std::chrono::minutes(1), {}); }

    // The log is emptied first, so that an earlier answer isn't taken for this one. Call it right
    // after starting the request: an answer logged before the call would be erased, and Until
    // would run to its limit and throw.
    void AwaitAnswer() {
        log.infos.clear();
        Until([this] { return std::ranges::count(log.infos, "Ranking is update !!!") > 0; });
    }
    void OpenAs(const UserInfo& player) {
        panel.Close();
        Player() = player;
        LetCooldownPass();
        panel.Show();
        AwaitAnswer();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const Ref<ItemforRank>& row : panel.Object().GetComponentsInChildren<ItemforRank>()) {
            rows.push_back(fmt::format("{} {}{}", row->tetName->text, row->txtLv->text,
                                       row->ownMark->IsActiveSelf() ? " (me)" : ""));
        }
        return rows;
    }
    void Type(const std::string& name) {
        // The field is emptied so that the name is just what is posted here. The frame afterwards
        // lets the posted report be taken up.
        panel.iptName->text.clear();
        Input::Post({.kind = Input::Report::Kind::Text, .text = name});
        RunFrames(1);
    }

    RankingPanel& panel = *Add("popups/leaderboard").GetComponent<RankingPanel>();
};

TEST_F(Leaderboard, TwoPlayersSeeEachOthersRankAndNewName) {
    const RealServer server;
    UseServer(server.Url());
    const UserInfo ann{.UserId = "ann's id", .Name = "Ann", .Level = 3};
    const UserInfo bob{.UserId = "bob's id", .Name = "Bob", .Level = 8};
    OpenAs(ann);
    EXPECT_TRUE(Shows("Your current ranking: 1"));
    // OpenAs moved the clock before its own request and not after it, so this second load comes
    // too early and returns false.
    EXPECT_FALSE(RankingData::Instance().Load()) << "the cooldown holds it back";
    OpenAs(bob);
    // Bob came to the server second, yet his level of 8 puts him above Ann with 3.
    EXPECT_THAT(Rows(), ElementsAre("Bob LV:8 (me)", "Ann LV:3"));
    // The stored answer lists both players but holds the id of the one who asked, not the other's.
    EXPECT_THAT(ReadData("RankingData.json"),
                testing::AllOf(HasSubstr("bob's id"), Not(HasSubstr("ann's id"))));

    TapOn("rename");
    Type(" Röb-in&Co ");
    // Confirming a name sends a request too, which the cooldown from OpenAs would otherwise hold
    // back.
    LetCooldownPass();
    TapOn("name_ok");
    AwaitAnswer();
    EXPECT_TRUE(Shows("NAME:RöbinCo"));

    OpenAs(ann);
    // Ann asks afresh, so the new name in Bob's row shows that it reached the server and not just
    // his own profile.
    EXPECT_THAT(Rows(), ElementsAre("RöbinCo LV:8", "Ann LV:3 (me)"));
    EXPECT_TRUE(Shows("Your current ranking: 2"));
}

TEST_F(Leaderboard, ARefusedOrCancelledNameChangesNothing) {
    const std::string name = Player().Name;
    panel.Show();
    TapOn("rename");
    // The hyphen is dropped, which leaves "ab": two characters, one too few.
    Type("a-b");
    PressKey(Key::Enter);
    EXPECT_THAT(Texts(), Contains(HasSubstr("Illegal name!")));
    TapOn("tip_ok");
    TapOn("name_ok");
    EXPECT_TRUE(Shows("Invalid name!"));
    PressKey(Key::Back);

    TapOn("name_field");
    Type("Second thoughts");
    TapOn("name_cancel");
    // If the cancelled text had stayed in the field, confirming now would take it over and the
    // name would change.
    TapOn("rename");
    TapOn("name_ok");
    EXPECT_EQ(Player().Name, name);
    PressKey(Key::Back);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Leaderboard, OfflineItSaysSoAndShowsTheLastAnswer) {
    UseServer(DEAD_URL);
    platform::Device::Config().Set("network", "false");
    // The line break in the stored name has to come out as a space, so that the name stays on one
    // line of its row.
    WriteData("RankingData.json", R"({"list": [{"name": "two\nlines", "rank": 4, "level": 2}]})");
    panel.Show();
    EXPECT_THAT(Texts(), Contains(HasSubstr("Without Internet connection")));
    EXPECT_THAT(Rows(), ElementsAre("two lines LV:2"));
}

TEST_F(Leaderboard, OnlyAnAnswerThatNeverCameIsCalledUnreachable) {
    static constexpr char UNREACHABLE[] = "The leaderboard can't be reached right now.";
    UseServer(DEAD_URL);
    panel.Show();
    // The panel's request fails, and so does the one that reading the ranking then starts.
    Until([this] {
        return std::ranges::count_if(log.errors, [](const std::string& error) {
                   return error.starts_with("Couldn't connect");
               }) == 2;
    });
    EXPECT_TRUE(Shows(UNREACHABLE));
    TakeErrors();
    panel.Close();

    const RogueServer rogue;
    // The escaped text after /say/ is what the server answers. Its empty list is still an answer,
    // so the rank of 7 is shown and not the message.
    UseServer(rogue.Url("/say/" + platform::EscapeUrl(R"({"userCurRank":7,"list":[]})")));
    panel.Show();
    AwaitAnswer();
    EXPECT_TRUE(Shows("Your current ranking: 7"));
    EXPECT_FALSE(Shows(UNREACHABLE));
}

TEST_F(Leaderboard, EstimatesThePlayersPassed) {
    struct Case {
        int lastLevel, level, lastRank, rank, least, most;
    };
    // Without a rise in level (5 to 5) or in rank (10 to 30) nobody was passed. From rank 30 to 10
    // the estimate is at least the 20 ranks gained. In the last case the difference of the ranks
    // doesn't fit an int, and the result must still lie between 1 and INT_MAX.
    for (const Case& each : {Case{5, 5, 90, 10, 0, 0}, Case{1, 2, 10, 30, 0, 0}, Case{1, 2, 30, 10, 20, 39},
                             Case{100, 200, 100, 50, 50, 135}, Case{1, 1000, 150, 50, 100, 149},
                             Case{1, 2, INT_MAX, INT_MIN, 1, INT_MAX}}) {
        Player().Level = each.level;
        Player().Rank = each.rank;
        UserData::Lastlevel = each.lastLevel;
        UserData::LastRank = each.lastRank;
        // The estimate varies from call to call, so its range is checked over a hundred draws.
        for (int draw = 0; draw < 100; ++draw) {
            ASSERT_THAT(RankingData::Instance().GeFaketBeyongNumber(),
                        testing::AllOf(testing::Ge(each.least), testing::Le(each.most)));
        }
    }
}

TEST_F(Leaderboard, OnlyTheFirstThreeRanksGetAMedal) {
    ItemforRank& row = *Spawn("{use: popups/leaderboard_row}").GetComponent<ItemforRank>();
    // One more sprite than the row came with: rank 4 must go without a medal because of its rank,
    // not because the list has run out.
    row.RankThreeSprit.push_back(row.RankThreeSprit.front());
    // A medal is opaque and replaces the number. Without one the icon is fully transparent and the
    // number is shown, even for rank 0.
    for (const auto& [rank, medal, text] : {std::tuple(1, 1.0f, ""), std::tuple(3, 1.0f, ""),
                                            std::tuple(4, 0.0f, "4"), std::tuple(0, 0.0f, "0")}) {
        row.SetRank(rank);
        EXPECT_EQ(row.ico->color.a, medal) << rank;
        EXPECT_EQ(row.txtRank->text, text) << rank;
    }
}

TEST(PlayerName, IsCleanedThenMeasuredThenTrimmed) {
    // The length is taken after forbidden characters are dropped but before the ends are trimmed.
    // So "a-b-c" passes as the three letters "abc", and "  a  " passes with five characters and
    // ends as "a", while "ab" is too short. Seventeen letters are too many, but the row of "ä"
    // passes although each takes two bytes: characters count, not bytes.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"ab", {}},
        {"a-b-c", "abc"},
        {"abcdefghijklmnopq", {}},
        {"  a  ", "a"},
        {"\u0085ab\u0085", "ab"},
        {"_#x y", "_#x y"},
        {"《弓》！手", {}},
        {"　弓の名手…", "弓の名手"},
        {"ääääääääääääääää", "ääääääääääääääää"}};
    for (const auto& [typed, name] : cases) EXPECT_EQ(PlayerName::Clean(typed), name) << typed;
}

}  // namespace
}  // namespace varnock::Mavo
