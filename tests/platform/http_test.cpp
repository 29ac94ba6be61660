/*
 * Drives the HTTP client against local servers and checks what comes back. Fetch turns the polled
 * request into a blocking call, and the tests then read its body, status or error. The first two
 * tests use RogueServer, whose paths echo, redirect, stall or fail on purpose. The Server tests
 * post forms to RealServer and judge the leaderboard by its JSON replies, so the order of
 * submissions within a test matters.
 */
#include <gmock/gmock.h>

#include "platform/codecs/json.h"
#include "platform/net/http.h"
#include "tests/support/servers.h"

namespace varnock::platform {
namespace {

using enum HttpOptions::Method;
using testing::HasSubstr;

// Blocks until Poll() reports the end, with no limit of its own, so a request that may stall needs
// a timeout in its options.
std::unique_ptr<HttpRequest> Fetch(HttpOptions options) {
    auto request = std::make_unique<HttpRequest>(std::move(options));
    while (!request->Poll()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return request;
}

using Http = DeviceTest;

TEST_F(Http, SendsEachMethodAndFollowsRedirects) {
    const RogueServer server;
    // The & and = inside a value must be escaped or they would split the form, ü travels as its
    // two UTF-8 bytes, and an empty value keeps its equals sign.
    EXPECT_EQ(Fetch({server.Url("/echo"), PostForm, EncodeForm({{"b", "x&y=ü"}, {"a", ""}})})->Body(),
              "POST /echo b=x%26y%3D%C3%BC&a=");
    // Both lengths are given because a plain literal would stop at the NUL: "PUT /echo " is 10
    // bytes and the body 3, which makes 13.
    EXPECT_EQ(Fetch({server.Url("/echo"), Put, std::string("a\0b", 3)})->Body(),
              std::string("PUT /echo a\0b", 13));
    EXPECT_EQ(Fetch({server.Url("/redirect?to=/echo")})->Body(), "GET /echo ");
    EXPECT_TRUE(Fetch({server.Url("/error")})->IsHttpError());
}

TEST_F(Http, RefusesOtherSchemesAndEndsWhatWouldNotEnd) {
    const RogueServer server;
    // The file really exists, so the refusal cannot come from a missing file.
    Write("secret", "secret");
    const std::string file = "file://" + PathOf("secret").string();
    const std::pair<HttpOptions, const char*> cases[] = {
        {{file}, "Unsupported protocol"},
        {{server.Url("/redirect?to=" + file)}, "Unsupported protocol"},
        {{server.Url("/redirect?to=ftp://127.0.0.1:1/")}, "Unsupported protocol"},
        {{server.Url("/endless")}, "too long"},
        {{.url = server.Url("/hang"), .timeout = std::chrono::milliseconds(100)}, "Timeout"},
        {{DEAD_URL}, "connect"},
    };
    for (const auto& [options, cause] : cases) {
        const auto request = Fetch(options);
        EXPECT_TRUE(request->IsNetworkError()) << options.url;
        EXPECT_THAT(request->Error(), HasSubstr(cause));
        // A failed request yields an empty body, so a caller cannot take a fragment for a reply.
        EXPECT_EQ(request->Body(), "");
    }
}

class Server : public DeviceTest {
protected:
    // The name is the id with an N in front, so a reply can show who is meant while the tests
    // still check that the id itself stays hidden.
    Json Submit(const std::string& id, int level, const std::string& package = "game") {
        const FormFields fields{
            {"UserId", id}, {"Level", std::to_string(level)}, {"Name", "N" + id}, {"AppPackage", package}};
        return ParseJson(
            Fetch({server.Url() + "/API/app/leaderboard", PostForm, EncodeForm(fields)})->Body());
    }

    RealServer server;
};

TEST_F(Server, RanksByLevelThenEntryHidesIdsAndRemembers) {
    Submit("first", 5);
    Submit("second", 5);
    Submit("elsewhere", 99, "other");
    Submit("best", 6);
    // The restart shows that the ranking outlives the server process state.
    server.Stop();
    server.Start();

    // Repeating level 5 does not move the player ahead of "first", who reached it earlier. With
    // "best" at 6 that gives rank 3, and "elsewhere" does not count because it belongs to another
    // package.
    const Json reply = Submit("second", 5);
    EXPECT_EQ(reply["userCurRank"], 3);
    ASSERT_EQ(reply["list"].size(), 3);
    EXPECT_EQ(reply["list"][0]["name"], "Nbest");
    EXPECT_EQ(reply["list"][1]["name"], "Nfirst");
    EXPECT_THAT(reply["list"][1]["userId"].get<std::string>(), testing::Not(HasSubstr("first")));
    EXPECT_EQ(reply["list"][2].dump(), R"({"userId":"second","rank":3,"name":"Nsecond","level":5})");

    // An alias is no credential.
    Submit(reply["list"][0]["userId"], 0);
    // Had the alias been taken for the id of "best", the level 0 sent with it could have changed
    // that row.
    EXPECT_EQ(Submit("second", 5)["list"][0]["level"], 6);
}

TEST_F(Server, ListsTheTopHundredAndRanksThoseBelow) {
    // 101 players at level 9 stand above "last", hence rank 102, while the list stops at 100 and
    // leaves the sender out.
    for (int player = 0; player < 101; ++player) Submit(std::to_string(player), 9);
    const Json reply = Submit("last", 1);
    EXPECT_EQ(reply["userCurRank"], 102);
    EXPECT_EQ(reply["list"].size(), 100);
}

TEST_F(Server, AnswersBadFieldsWith400AndServesOnlyImages) {
    for (const std::string& form : std::vector<std::string>{
             "Level=1&Name=a&AppPackage=p", "UserId=&Level=1&Name=a&AppPackage=p",
             "UserId=u&Level=-1&Name=a&AppPackage=p", "UserId=u&Level=1x&Name=a&AppPackage=p",
             "UserId=u&Level=99999999999&Name=a&AppPackage=p", "UserId=u&Level=1&Name=%FF&AppPackage=p",
             "UserId=u%00&Level=1&Name=a&AppPackage=p",
             "UserId=u&Level=1&AppPackage=p&Name=" + std::string(200, 'a')}) {
        EXPECT_EQ(Fetch({server.Url() + "/API/app/leaderboard", PostForm, form})->Status(), 400) << form;
    }
    EXPECT_EQ(Fetch({server.Url() + "/API/adConfig?appPackage=p"})->Status(), 400);
    EXPECT_EQ(Fetch({server.Url() + "/API/adAppList", PostForm, "package=p&version_code=1&type=2"})->Status(),
              400);
    EXPECT_EQ(Fetch({server.Url() + "/API/adAppList", PostForm, "package=p&version_code=1&type=1"})->Body(),
              "[]");

    // The text keeps appending its own length, so its content depends on the position and a lost
    // or swapped block would show.
    std::string picture;
    while (picture.size() < 900'000) picture += std::to_string(picture.size());
    server.Write("images/a.gif", picture);
    // Comparing inside EXPECT_TRUE keeps a failure from printing 900,000 characters.
    EXPECT_TRUE(Fetch({server.Url() + "/images/a.gif"})->Body() == picture);
    // The encoded slash hides a step up out of the images folder from a check that looks before
    // decoding.
    EXPECT_EQ(Fetch({server.Url() + "/images/..%2Fleaderboard.sqlite"})->Status(), 404);
}

}  // namespace
}  // namespace varnock::platform
