/*
 * Follows promoted apps from the served list through download, storage and decoding to the slot in
 * the menu scene. Each test has a server of its own, on which it writes the list and the pictures
 * before the scene loads; then it runs frames until the slot or the picture cache reaches the
 * state it waits for. Broken, missing, stale and oversized pictures are mixed in to check that
 * they leave no file behind and don't hold up the good ones.
 */
#include "services/net/file_tool.h"
#include "services/promotion/gif_image.h"
#include "services/promotion/gif_play.h"
#include "services/promotion/own_ad_loca_data.h"
#include "services/promotion/own_ad_show.h"
#include "tests/services/online/online_stage.h"
#include "tests/support/gif_maker.h"

namespace varnock::Mavo {
namespace {

using enum GifFrame::Color;

/// The picture with comment blocks before its end, so that it holds at least that many bytes.
std::string Padded(std::string gif, std::size_t bytes) {
    // A GIF comment consists of blocks of up to 255 bytes, each after a byte with its length.
    constexpr std::size_t BLOCK = 255;
    std::string comment = "\x21\xfe";
    // Rounds up to whole blocks: 256 bytes take two blocks, 510 bytes of text.
    for (std::size_t added = 0; added < bytes; added += BLOCK)
        comment += static_cast<char>(BLOCK) + std::string(BLOCK, 'x');
    // The last byte of a GIF marks its end, so the comment goes in before it. The zero closes the
    // comment.
    gif.insert(gif.size() - 1, comment + '\0');
    return gif;
}

class Promotion : public OnlineStage {
protected:
    Promotion() {
        UseServer(server.Url());
        // Stands in for the menu scene, with little more than the promotion panel and a slot. It
        // has to be in place before a test loads "menu".
        AddContent(
            "templates/scenes/menu.yaml",
            "children: [{use: promotion/panel_for_slot}, {Canvas: {}, children: [{use: promotion/slot}]}]");
    }

    // The title carries a colour tag so that a test can see whether markup from the server is
    // obeyed. The package name is "org." and the app's name.
    void Promote(const std::vector<std::string>& names) {
        std::string list;
        for (const std::string& name : names) {
            list +=
                fmt::format(R"({0}{{"appName": "{1}", "title": "<color=#ff0000>{1}", "packageName": "org.{1}",
                "iconURL": "{2}/images/{1}.png", "gifLink": "{2}/images/{1}.gif"}})",
                            list.empty() ? "" : ",", name, server.Url());
        }
        server.Write("app_list.json", "[" + list + "]");
    }

    /// The file that holds the picture of the app of that name.
    std::string StoredAs(const std::string& name) const {
        return FileTool::ImageFileNameOf(server.Url() + "/images/" + name + ".gif");
    }

    /// The slot's app and the colour of its picture.
    static std::string Showing() {
        // Empty as long as there is no slot or no picture in it. The first pixel is enough, as the
        // test pictures have one colour per frame: "c:blue" is app c with a blue frame.
        const Ref<GameObject> image = Scene::FindWithTag("GIF");
        if (!image || !image->GetComponent<SpriteRenderer>()->sprite) return "";
        const Pixel pixel = image->GetComponent<SpriteRenderer>()->sprite.Pixels().At(0, 0);
        return Scene::FindComponent<OtherGifTarget>()->txtGameName->text + (pixel.r   ? ":red"
                                                                            : pixel.g ? ":green"
                                                                                      : ":blue");
    }

    std::string PictureOf(const std::string& name) const { return server.Url() + "/images/" + name + ".gif"; }

    /// By the decoded pictures that the cache holds or lends out now.
    std::size_t HeldByPictures(const std::vector<std::string>& names) const {
        std::size_t bytes = 0;
        for (const std::string& name : names) {
            // An app whose picture isn't in the cache adds nothing.
            if (const auto frames = BestGifCache::Instance().GetFramesFromCache(PictureOf(name)))
                bytes += frames->HeldBytes();
        }
        return bytes;
    }

    RealServer server;
};

TEST_F(Promotion, ImagesPlayInTurnAndLeadToTheStore) {
    // Two of the five can be shown. The first becomes org.varnock.game, the game's own package,
    // "broken" has a stored file that is no picture, and "missing" has none anywhere.
    Promote({"varnock.game", "broken", "a&b", "missing", "c"});
    server.Write("images/a&b.gif", MakeGif({{RED}, {GREEN}}));
    server.Write("images/c.gif", MakeGif({{BLUE}}));
    WriteData(StoredAs("broken"), "not found");
    // Belongs to no app on the list, so it has to be deleted.
    WriteData("stale.gif", "old");
    Scene::Load("menu");
    // Starting from c makes the sequence that follows predictable.
    Until([] { return BestGifCache::Instance().GetCacheCount() == 2 && Showing() == "c:blue"; });

    std::vector<std::string> shown{Showing()};
    while (shown.size() < 7) {
        // Records changes, not frames, so the result doesn't depend on how long each picture
        // stays.
        Until([&] { return Showing() != shown.back(); });
        shown.push_back(Showing());
    }
    // The picture with two frames plays through twice before its turn ends; the one with a single
    // frame shows once.
    EXPECT_THAT(shown,
                ElementsAre("c:blue", "a&b:red", "a&b:green", "a&b:red", "a&b:green", "c:blue", "a&b:red"));
    // Without markup the colour tag in the title remains plain text.
    EXPECT_FALSE(Scene::FindComponent<OtherGifTarget>()->txtTitle->markup);
    // The slot shows a&b at this moment, so the link is for that app, with its "&" escaped as %26.
    Tap({0, 0});
    EXPECT_THAT(Links(), HasSubstr("details?id=org.a%26b"));

    EXPECT_TRUE(exists(DataPath(StoredAs("c"))));
    for (const std::string& name : {StoredAs("broken"), std::string("stale.gif"), StoredAs("missing")})
        EXPECT_FALSE(exists(DataPath(name))) << name;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.gif"), HasSubstr("missing.gif")));

    Scene::Load("menu");
    // Far too short a wait to go through the list again: the slot has to fill from pictures
    // already in the cache.
    Run(0.2f);
    EXPECT_NE(Showing(), "") << "a new scene's slot stays empty";
}

TEST_F(Promotion, LargePicturesTakeTurnsWithinTheMemoryBudget) {
    constexpr int SIDE = 1024;
    const std::string picture =
        MakeGif({{RED, 0, 0, SIDE, DISPOSE_PREVIOUS}, {GREEN, 0, 0, SIDE, DISPOSE_PREVIOUS}}, SIDE);
    std::vector<std::string> names;
    for (std::size_t app = 0; app < OwnAdNetCfg::MAX_ENTRIES; ++app) {
        names.push_back(fmt::format("app{}", app));
        server.Write("images/" + names.back() + ".gif", picture);
    }
    Promote(names);
    std::optional<platform::AnimatedImage> played = platform::AnimatedImage::Load(picture);
    // Two frames are decoded before measuring, so that the size includes what the picture needs
    // while it plays, not just after loading.
    played->NextFrame();
    played->NextFrame();
    const std::size_t onShow = played->HeldBytes();

    // Until every picture has been decoded once, and then once round them all.
    std::size_t mostHeld = 0;
    std::vector<std::string> shown;
    Scene::Load("menu");
    Until([&] {
        // Measured on every poll, which is once a frame, from before the first picture arrives.
        mostHeld = std::max(mostHeld, HeldByPictures(names));
        const Ref<OtherGifTarget> slot = Scene::FindComponent<OtherGifTarget>();
        const bool isAllKnown = BestGifCache::Instance().GetCacheCount() == std::ssize(names);
        // Recording starts when all pictures are known, and then notes each change of app.
        if (slot && isAllKnown && (shown.empty() || shown.back() != slot->txtGameName->text))
            shown.push_back(slot->txtGameName->text);
        // One more than there are apps: a full round and the first app again.
        return shown.size() > names.size();
    });
    // The order is free, but within one round each app must appear exactly once.
    EXPECT_THAT(std::vector(shown.begin(), shown.end() - 1), testing::UnorderedElementsAreArray(names));
    EXPECT_EQ(shown.front(), shown.back());
    // The picture on show may come on top of the budget, but no more than that.
    EXPECT_LE(mostHeld, BestGifCache::MEMORY_BUDGET + onShow)
        << "with " << onShow << " bytes for the picture on show";
}

TEST_F(Promotion, PicturesTooLongForACardAreNeitherStoredNorRead) {
    // The padding alone reaches the limit, so with the picture's own bytes the file is over it.
    const std::string padded = Padded(MakeGif({{RED}}), OwnAdLocaData::MAX_GIF_BYTES);
    Promote({"padded", "stored", "plain"});
    server.Write("images/padded.gif", padded);
    server.Write("images/stored.gif", padded);
    server.Write("images/plain.gif", MakeGif({{BLUE}}));
    // This one is already on disk, so the limit must hold when reading and not just when
    // downloading.
    WriteData(StoredAs("stored"), padded);
    Scene::Load("menu");
    // The plain picture is the last to be decoded.
    Until([&] {
        return GIFPlay::IsHadLoadComplete && BestGifCache::Instance().IsContainsFrames(PictureOf("plain"));
    });

    EXPECT_EQ(BestGifCache::Instance().GetCacheCount(), 1);
    EXPECT_TRUE(exists(DataPath(StoredAs("plain"))));
    // The first was never written, and the second, which was there before, has been removed.
    for (const char* name : {"padded", "stored"}) EXPECT_FALSE(exists(DataPath(StoredAs(name)))) << name;
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("padded.gif"), HasSubstr("too long"), HasSubstr("stored.gif")));
}

// Promote isn't called, so the server has no list. Even with promotion switched on there must be
// no text, and no widget that could catch a tap.
TEST_F(Promotion, WithNothingToShowThereIsNoSlot) {
    bool finished = false;
    OwnAdNetCfg::Instance().LoadAdCfg([&] { finished = true; });
    Scene::Load("menu");
    Until([this] {
        const bool waiting = (OwnAdNetCfg::Instance().GetOwnAdCfg(), !log.errors.empty());
        TakeErrors();
        return !waiting;
    });
    OwnAdShow::SetOwnADState(true);
    RunFrames(1);
    EXPECT_FALSE(finished);
    EXPECT_THAT(Texts(), testing::IsEmpty());
    EXPECT_THAT(DrawList::OfScene().widgets, testing::IsEmpty());
}

TEST_F(Promotion, TheListKindShowsAppsWithIconsOnTheFirstStart) {
    Promote({"bare", "pretty"});
    // "bare" gets no icon on the server, and this kind of panel leaves out apps without one.
    // Neither app has a GIF, so the list doesn't depend on them.
    server.Write("images/pretty.png", *platform::ReadFile(Content::Path("sprites/ui/coin.png")));
    Spawn("{use: promotion/panel, with: {kind: GameList}}");
    OwnAdShow::SetOwnADState(true);
    Until([] { return Shows("[pretty]"); });
    EXPECT_TRUE(Shows("More games"));
    EXPECT_FALSE(Shows("[bare]"));
    TapOn("promoted_app");
    EXPECT_THAT(Links(), HasSubstr("id=org.pretty"));
}

TEST_F(Promotion, ASingleImageIsStoredAndPlayed) {
    server.Write("images/one.gif", MakeGif({{RED}, {BLUE}}));
    GameObject& object = Spawn("{SpriteRenderer: {size: 100}, GifImage: {}}");
    object.GetComponent<GifImage>()->SetGifFromUrlFirstLoc(server.Url() + "/images/one.gif");
    const Sprite& sprite = object.GetComponent<SpriteRenderer>()->sprite;
    // The first frame is red, so a blue pixel shows that the picture plays on and hasn't merely
    // loaded.
    Until([&] { return sprite && sprite.Pixels().At(0, 0).b == 255; });
    EXPECT_TRUE(exists(DataPath(StoredAs("one"))));
}

}  // namespace
}  // namespace varnock::Mavo
