/*
 * Checks how requests, downloads and deferred tasks behave when servers or actions fail. Loaders
 * get every kind of bad reply and must fall back on their stored files without changing them,
 * while frames go on. Downloads must stay inside their folder, whatever the address says. The task
 * tests fix the order in which delayed, queued and threaded work runs, and what the end of the
 * engine waits for.
 */
#include <latch>

#include "engine/core/time.h"
#include "services/ads/ad_poly_cfg.h"
#include "services/leaderboard/ranking_data.h"
#include "services/net/download_item.h"
#include "services/net/file_tool.h"
#include "services/net/web_request.h"
#include "services/promotion/own_ad_net_cfg.h"
#include "services/tasks/defer.h"
#include "services/tasks/loom.h"
#include "tests/services/online/online_stage.h"

namespace varnock::Mavo {
namespace {

class BadServer : public OnlineStage, public testing::WithParamInterface<const char*> {};

TEST_P(BadServer, CostsOnlyFreshness) {
    // Each loader has a valid stored answer whose values differ from anything the server sends, so
    // the checks below can tell where the result came from. The picture belongs to the app in the
    // stored list.
    const std::map<std::string, std::string> caches{
        {"AdPolyCfg.json",
         R"({"version": "cached", "defultInitAdPlatform": "None", "autoAdLoadingMode": "None"})"},
        {"ownAdCfg.json", R"([{"appName": "cached", "gifLink": "http://host/kept.gif"}])"},
        {"RankingData.json", R"({"userCurRank": 7, "list": []})"},
        {FileTool::ImageFileNameOf("http://host/kept.gif"), "picture"}};
    for (const auto& [name, bytes] : caches) WriteData(name, bytes);
    const RogueServer rogue;
    const std::string kind = GetParam();
    // "down" means that nothing answers at all; the other kinds are paths on a server that
    // misbehaves in that way.
    UseServer(kind == "down" ? DEAD_URL : rogue.Url("/" + kind));
    // Shortened so that the test doesn't sit through the usual timeout.
    if (kind == "hang") C_WebRequest::Instance().timeout = std::chrono::milliseconds(200);

    int finished = 0;
    AdPolyCfg::Instance().LoadDpPoly([&] { ++finished; });
    OwnAdNetCfg::Instance().LoadAdCfg([&] { ++finished; });
    RankingData::Instance().Load([&] { ++finished; });
    // The callbacks have to run after a failure too, or this wait would throw.
    Until([&] { return finished == 3; });

    EXPECT_EQ(AdPolyCfg::Instance().GetDPPolymer()->version, "cached");
    EXPECT_EQ(OwnAdNetCfg::Instance().GetOwnAdCfg()->at(0).appName, "cached");
    EXPECT_EQ(RankingData::Instance().GetRanking()->userCurRank, 7);
    // A bad reply must not replace a stored file, nor cause the picture to be cleared away.
    for (const auto& [name, bytes] : caches) EXPECT_EQ(ReadData(name), bytes);
    // At least one error for each of the three requests.
    EXPECT_GE(TakeErrors().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(, BadServer, testing::Values("down", "hang", "error", "garbage", "endless", "empty"),
                         [](const auto& each) { return each.param; });

class Requests : public OnlineStage {
protected:
    // An id full of characters that mean something in a query. It goes through the base
    // constructor, so that it is set before the prefab exists.
    Requests() : OnlineStage({{"bundle_id", "a&b=c d"}}) {}

    std::optional<std::string> Download(DownloadItem&& item) {
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // any bytes. A failed download is therefore an answer and ends the wait.
        std::optional<std::optional<std::string>> result;
        item.StartDownload([&](const std::optional<std::string>& bytes) { result = bytes; });
        Until([&] { return result.has_value(); });
        return *result;
    }

    RogueServer rogue;
};

TEST_F(Requests, FramesGoOnWhileAServerHangs) {
    // So long that the request can't time out and is still open during all 600 frames.
    C_WebRequest::Instance().timeout = std::chrono::hours(1);
    UseServer(rogue.Url("/hang"));
    AdPolyCfg::Instance().LoadDpPoly();
    Until([&] { return rogue.RequestCount() == 1; });
    for (int frame = 0; frame < 600; ++frame) {
        // Asking for the missing result in each frame must not start another request, as the count
        // below confirms.
        ASSERT_FALSE(AdPolyCfg::Instance().GetDPPolymer());
        RunFrames(1);
    }
    EXPECT_EQ(rogue.RequestCount(), 1);
}

TEST_F(Requests, QueryValuesAreEscaped) {
    UseServer(rogue.Url("/echo/"));
    AdPolyCfg::Instance().LoadDpPoly();
    Until([&] { return rogue.RequestCount() == 1; });
    // Left as it is, the "&" in the id would end the value and start another parameter.
    EXPECT_EQ(rogue.LastTarget(),
              "/echo/API/adConfig?appPackage=a%26b%3Dc%20d&versionCode=1&platform=android");
    TakeErrors();
}

TEST_F(Requests, VerbsDecodeGoodRepliesOnly) {
    RealServer server;
    server.Write("images/coin.png", *platform::ReadFile(Content::Path("sprites/ui/coin.png")));
    server.Write("images/click", *platform::ReadFile(Content::Path("audio/sound/click.ogg")));
    C_WebRequest& web = C_WebRequest::Instance();
    // Sorted, so the order in which the replies arrive doesn't matter.
    std::multiset<std::string> results;
    const auto note = [&](std::string what) {
        // Holds its own copy of the label, as note has long returned when the reply comes. The
        // results are held by reference, so the test must stay until they are in.
        return [&results, what](const auto& value) { results.insert((value ? "" : "no ") + what); };
    };
    for (const std::string& url :
         {server.Url() + "/images/coin.png", rogue.Url("/garbage"), rogue.Url("/error")}) {
        web.GetTexture(url, note("picture"));
    }
    web.GetAudioClip(DEAD_URL, note("dead sound"));
    // The address has no file extension, so the kind of sound has to be found another way.
    web.GetAudioClip(server.Url() + "/images/click", note("sound"));
    // Unescaped, the reply is {"a":"b"}.
    web.GetAssetBundle(rogue.Url("/say/%7B%22a%22:%22b%22%7D"), note("bundle"));
    web.UploadByPut(rogue.Url("/echo"), "bytes", note("upload"));
    web.UploadByPut(rogue.Url("/error"), "bytes", note("upload"));
    // Eight requests went out but seven results are awaited: the sound from the dead server isn't
    // expected to call back.
    Until([&] { return results.size() >= 7; });
    EXPECT_THAT(results,
                ElementsAre("bundle", "no picture", "no picture", "no upload", "picture", "sound", "upload"));
}

TEST_F(Requests, ADownloadWritesOnlyGoodRepliesAndOnlyWhereItMay) {
    const std::filesystem::path data = platform::Device::DataFolder();
    const std::string failing = rogue.Url("/error/a.gif");
    EXPECT_EQ(Download(WebRequestDownloadItem(failing, data)), std::nullopt);
    EXPECT_FALSE(exists(data / FileTool::ImageFileNameOf(failing)));

    const std::string fresh = rogue.Url("/say/new/a.gif");
    // Longer than the new content, so a file that was overwritten without being cut would show a
    // remainder.
    WriteData(FileTool::ImageFileNameOf(fresh), "a longer old file");
    EXPECT_EQ(Download(WebRequestDownloadItem(fresh, data)), "new");
    EXPECT_EQ(ReadData(FileTool::ImageFileNameOf(fresh)), "new");

    WriteData("RankingData.json", "ours");
    // The address ends in the name of one of the game's own files. The caller still gets the
    // bytes, but the file must stay as it was.
    EXPECT_EQ(Download(WebRequestDownloadItem(rogue.Url("/say/theirs/RankingData.json"), data)), "theirs");
    EXPECT_EQ(ReadData("RankingData.json"), "ours");

    // Names that lead out of the folder, are empty, hide a zero byte or are too long for a file.
    // The length of 11 is given because the string would otherwise end at the zero, after
    // "x.json".
    for (const std::string& name :
         {std::string(".."), std::string(), std::string("x.json\0.gif", 11), std::string(999, 'x')}) {
        const std::string url = "http://host/" + name;
        // Where it is looked up again.
        EXPECT_EQ(WebRequestDownloadItem(url, data).SaveFilePath(), data / FileTool::ImageFileNameOf(url));
        for (const auto& into : {data, folder.path}) {
            const std::filesystem::path file = WebRequestDownloadItem(url, into).SaveFilePath();
            // Going through a C string would cut the path at a zero byte, so equality shows that
            // it has none.
            EXPECT_EQ(std::filesystem::path(file.c_str()), file);
            // Compared after resolving "..", so the file lies directly in the folder asked for.
            EXPECT_EQ(file.lexically_normal().parent_path(), into);
            // Writing it for real shows that the file system accepts the name, including the one
            // made from 999 letters.
            EXPECT_FALSE(platform::ReplaceFile(file, "x", platform::Durability::Cached));
        }
    }
}

using Tasks = OnlineStage;

TEST_F(Tasks, RunWhenTheyAreDue) {
    std::string order;
    Defer::Seconds(1, [&] { order += "second "; });
    Defer::Frames(3, [&] { order += "third "; });
    Defer::EndFrame([&] { order += "end "; });
    Defer::Frames(0, [&] { order += "now "; });
    Loom::QueueOnMainThread([&] { order += "half "; }, 0.5f);
    // An action deferred by 0 frames runs ahead of the one for the end of the frame, though it was
    // added later.
    RunFrames(2);
    EXPECT_EQ(order, "now end ");
    // Stopped time holds back delays in seconds but not those in frames: "third" runs, while the
    // half second and the second wait through all five.
    Time::scale = 0;
    Run(5);
    EXPECT_EQ(order, "now end third ");
    Time::scale = 1;
    Run(1);
    // Both are due by now and run in the order of their times, not in that of their adding.
    EXPECT_EQ(order, "now end third half second ");
}

TEST_F(Tasks, AFailingActionKeepsTheRestOfItsBatch) {
    std::string order;
    Loom::QueueOnMainThread([] { throw std::runtime_error("broken"); });
    Loom::QueueOnMainThread([&] {
        order += "same ";
        // Queued while a batch runs, so it belongs to the next frame and not to this one.
        Loom::QueueOnMainThread([&] { order += "next "; });
    });
    RunFrames(1);
    EXPECT_EQ(order, "same ");
    RunFrames(1);
    EXPECT_EQ(order, "same next ");
    // The exception ends up in the log and costs just the action that threw it.
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(Tasks, EightWorkersRunAtOnceAndAllEndWithTheEngine) {
    // Opens when every worker has arrived, so with fewer threads at once the test would hang here.
    std::latch allRunning(Loom::maxThreads);
    std::atomic<int> ended = 0;
    const auto work = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++ended;
        // Queued on the main thread with a delay, so it is still pending when the engine goes. The
        // exception after it must not end the program.
        Loom::QueueOnMainThread([] {}, 1);
        throw std::runtime_error("discarded");
    };
    for (int worker = 0; worker < Loom::maxThreads; ++worker) {
        Loom::RunAsync([&] {
            allRunning.arrive_and_wait();
            work();
        });
    }
    Loom::RunAsync(work);
    // RunAsync returned for the extra worker only after a place was free, so at least one of the
    // others has counted itself.
    EXPECT_GT(ended, 0) << "the ninth did not wait";
    // Destroying the engine has to wait for the workers: they use this test's local variables, and
    // the count below includes the last one.
    engine.reset();
    EXPECT_EQ(ended, Loom::maxThreads + 1);
}

}  // namespace
}  // namespace varnock::Mavo
