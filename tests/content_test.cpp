/*
 * Compares the shipped content with what the game's source asks for, so that a missing file or
 * text fails here and not during play. AllTemplates walks the content folders, and the first test
 * loads what it finds. For names in the code, GameSource joins the source into one text, Captures
 * pulls out names by pattern, and UsedConstants turns the constants used into their values. Names
 * put together at run time escape such a search, so they are rebuilt by loops. The last test
 * compares baked pictures with the sizes their sprites call for.
 */
#include <array>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/draw/sprite.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "framework/text/localisation.h"
#include "framework/text/strings.h"
#include "framework/text/zo_localizator.h"
#include "play/levels/levels_data.h"
#include "play/themes/theme_style_data.h"
#include "progress/record/game_info.h"
#include "screens/bow_shop/shop_cfg_scriptable.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

using ShippedContent = Stage;

/// The templates of the content folder, and those of the levels. A leading underscore marks a piece that is
/// whole only inside another template.
std::vector<std::string> AllTemplates() {
    std::vector<std::string> paths;
    for (const std::string folder : {"templates", "levels"}) {
        const std::filesystem::path root = Content::Root() / folder;
        // Iterating over a folder that does not exist would throw, so it is passed over. The
        // caller checks that the list did not end up empty.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".yaml" || entry.path().filename().string().starts_with('_'))
                continue;
            // The path is taken from the root and loses its extension:
            // templates/Bows_Arrows/bow_1.yaml becomes "Bows_Arrows/bow_1". A level gets "levels/"
            // back in front, which tells it from a template of the same name.
            const std::string path = entry.path().lexically_relative(root).replace_extension();
            paths.push_back(folder == "levels" ? "levels/" + path : path);
        }
    }
    return paths;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that cannot be opened gives an empty string and no error, so a caller has to notice
    // for itself that nothing was found.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Every header and source file of the game, one after the other.
std::string GameSource() {
    // The order in which the folder is walked is not fixed. That does no harm, as the text is only
    // searched.
    std::string text;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VARNOCK_SOURCE_DIR "/src")) {
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            text += ReadFile(entry.path());
    }
    return text;
}

/// The first group of each match.
std::set<std::string> Captures(const std::string& text, const std::string& pattern) {
    // The set drops repeats, so a name used in ten places is checked once. The pattern needs a
    // group, since the whole match is not kept.
    std::set<std::string> found;
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression);
         match != std::sregex_iterator(); ++match)
        found.insert((*match)[1]);
    return found;
}

/// The values of the constants `NAMESPACE::NAME` that the source uses, read from the header that defines
/// them.
std::set<std::string> UsedConstants(const std::string& source, const std::string& space,
                                    const std::string& header) {
    const std::string definitions = ReadFile(std::filesystem::path(VARNOCK_SOURCE_DIR "/src") / header);
    std::map<std::string, std::string> values;
    // This finds only constants written in exactly this form. The value runs up to the next
    // quotation mark.
    const std::regex definition(R"re(inline constexpr char (\w+)\[\] = "([^"]*)";)re");
    for (auto match = std::sregex_iterator(definitions.begin(), definitions.end(), definition);
         match != std::sregex_iterator(); ++match)
        values[(*match)[1]] = (*match)[2];
    std::set<std::string> used;
    for (const std::string& name :
         Captures(source, R"re((?:^|[^\w:]))re" + space + R"re(::([A-Z][A-Z_0-9]*)\b)re")) {
        // A name in capitals that the header does not define in the form above is passed over.
        if (values.contains(name)) used.insert(values[name]);
    }
    // With nothing found, the caller's loop would have nothing to check and would pass. A changed
    // way of writing the constants shows up here instead.
    EXPECT_FALSE(used.empty()) << space;
    return used;
}

TEST_F(ShippedContent, EveryTemplateAndLevelLoadsAndItsTextsAreInTheTable) {
    const std::vector<std::string> paths = AllTemplates();
    ASSERT_FALSE(paths.empty());
    const Strings::Table& english = Strings::TableOf(Strings::Language::english);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Log::Guard([&] {
            const Template made(path);
            // An empty textID is allowed.
            for (const Ref<ZoLocalizator>& text : made.Prototype().GetComponentsInChildren<ZoLocalizator>())
                EXPECT_TRUE(text->textID.empty() || english.contains(text->textID)) << text->textID;
        });
    }
}

TEST_F(ShippedContent, TheRecordsOfTheConfigFolderLoad) {
    // The records themselves are not looked at; reading each of them is the check.
    Log::Guard([] {
        LoadRecord<ProjectSetting>("config/project_setting");
        LoadRecord<TemplatesAsset>("config/templates_asset");
        LoadRecord<LevelsData>("config/levels_data");
        LoadRecord<ThemeStyleData>("config/theme_style_data");
        LoadRecord<ShopCfgSCriptable>("config/shop_cfg");
    });
}

TEST_F(ShippedContent, EverySpriteClipAndTextThatTheCodeNamesIsThere) {
    const std::string source = GameSource();
    // The closing parenthesis must follow the literal at once, so a call that joins a literal with
    // something else is not matched.
    for (const std::string& name : Captures(source, R"re(Sprite::Load\("([^"]+)"\))re"))
        EXPECT_TRUE(Sprite::Exists(name)) << name;
    for (const std::string& name : Captures(source, R"re(AudioClip::Load\("([^"]+)"\))re"))
        EXPECT_TRUE(AudioClip::Load(name)) << name;
    for (const std::string& name : UsedConstants(source, "Sounds", "framework/sounds.h"))
        EXPECT_TRUE(AudioClip::Load("sound/" + name)) << name;

    const Strings::Table& english = Strings::TableOf(Strings::Language::english);
    for (const std::string& key : UsedConstants(source, "Strings", "framework/text/strings.h"))
        EXPECT_TRUE(key.empty() || english.contains(key)) << key;
    // No closing parenthesis is asked for here, because further arguments may follow the key.
    for (const std::string& key : Captures(source, R"re(Localisation::(?:GetText|Format)\("([^"]+)")re"))
        EXPECT_TRUE(Localisation::Has(key)) << key;

    // Names that the code puts together.
    for (int skin = 0; skin < SKIN_COUNT; ++skin) {
        // The skin's number goes in twice: skin 3 with "body_skin" gives
        // "skins/skin_3/body_skin_3".
        for (const char* piece : {"body_skin", "hand_left_up_skin", "hand_right_up_skin", "t-shirt"})
            EXPECT_TRUE(Sprite::Exists(fmt::format("skins/skin_{0}/{1}_{0}", skin, piece))) << skin << piece;
    }
    // The templates are numbered from 1, so the last number is one more than the value of the last
    // bow: a value of 10 means that 1 to 11 are checked.
    for (int bow = 1; bow <= static_cast<int>(BowType::bow_11) + 1; ++bow) {
        EXPECT_TRUE(Template(fmt::format("Bows_Arrows/bow_{}", bow)).Exists()) << bow;
        EXPECT_TRUE(Template(fmt::format("Bows_Arrows/arrow_{}", bow)).Exists()) << bow;
    }
}

/// The width and height in a PNG file's header, or nothing when it is not there.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& file) {
    std::ifstream png(file, std::ios::binary);
    // A PNG starts with 8 bytes of signature, then 4 of length and 4 of type for its first chunk.
    // The width is therefore at byte 16 and the height at byte 20, and 24 bytes are enough.
    std::array<unsigned char, 24> header{};
    if (!png.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    const auto at = [&](int offset) {
        // The numbers are stored with the highest byte first: 0, 0, 1, 44 is 256 + 44 = 300. The
        // bytes must be unsigned, or one above 127 would spoil the others with its sign.
        return header[offset] << 24 | header[offset + 1] << 16 | header[offset + 2] << 8 | header[offset + 3];
    };
    return glm::ivec2(at(16), at(20));
}

TEST_F(ShippedContent, EachLargeSpriteHasItsSmallerPicturesBaked) {
    std::ifstream index(Content::Path("sprites/index.txt"));
    int large = 0;
    // The name is the first word of a line. The rest of the line is skipped before the next name
    // is read.
    for (std::string name; index >> name; index.ignore(std::numeric_limits<std::streamsize>::max(), '\n')) {
        const Sprite sprite = Sprite::Load(name);
        large += sprite.SmallerLevels() > 0;
        for (int level = 1; level <= sprite.SmallerLevels(); ++level) {
            const auto size = PngSize(Content::Path(fmt::format("sprites/{}@{}.png", name, level)));
            ASSERT_TRUE(size) << name << "@" << level;
            // Each level is smaller by the square root of two, so two levels halve the picture:
            // 400 by 200 gives 200 by 100 at level 2.
            const Vec2 expected = Vec2(sprite.PixelSize()) * static_cast<float>(std::exp2(-level / 2.0));
            // The allowance covers rounding to whole pixels. One pixel off in both directions is a
            // distance of about 1.41.
            EXPECT_LE(glm::distance(Vec2(*size), expected), 1.5f) << name << "@" << level;
        }
    }
    // If no sprite had smaller levels, the loop above would have compared nothing.
    EXPECT_GT(large, 0);
}

}  // namespace
}  // namespace varnock
