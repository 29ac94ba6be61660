/*
 * Checks the string tables, the choice of language and the fonts' coverage. Lookups go through
 * ZoStringManager and Localisation, while the table tests read Strings directly, so a gap in one
 * language shows up even if no screen uses the text. The language comes from the device's
 * configuration and takes effect when SelectLanguage is called.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/draw/fonts.h"
#include "framework/text/localisation.h"
#include "framework/text/zo_string_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_device.h"

namespace varnock {
namespace {

using Strings::Language;
using namespace testing;
using TextTest = DeviceTest;

TEST_F(TextTest, LooksKeysUpAndFillsInNumbers) {
    EXPECT_EQ(ZoStringManager::GetString(""), " ");
    EXPECT_EQ(ZoStringManager::GetString("hats"), "[hats]");
    EXPECT_EQ(ZoStringManager::GetString(Strings::HC_COME_3_DAYS), "Play Varnock 3 days in a row.");
    // An unknown key comes back in brackets, and its number marks are filled in all the same, each
    // with the same number.
    EXPECT_EQ(ZoStringManager::GetString("% and %", 12), "[12 and 12]");
    EXPECT_EQ(Localisation::GetText("no such key", "LOADING"), "LOADING");
    EXPECT_THAT(Localisation::Format("check_day", 5), AllOf(HasSubstr("5"), Not(HasSubstr("{"))));
}

TEST_F(TextTest, EveryTableHasTheSameKeysAndNumberMarks) {
    const Strings::Table& english = Strings::TableOf(Language::english);
    // Has to be changed along with the tables when a text is added or removed.
    EXPECT_EQ(english.size(), 72u);
    for (int language = 0; language < Strings::LANGUAGE_COUNT; ++language) {
        const Strings::Table& table = Strings::TableOf(static_cast<Language>(language));
        ASSERT_EQ(table.size(), english.size()) << language;
        // Equal sizes and a match for every English key mean equal sets of keys, as at() throws
        // for a missing one. The marks are compared because a number is put in for each.
        for (const auto& [key, text] : english)
            EXPECT_EQ(std::ranges::count(table.at(key), '%'), std::ranges::count(text, '%'))
                << language << key;
    }
}

TEST_F(TextTest, LanguagesWithoutATableGetEnglish) {
    using enum Language;
    for (const auto& [code, language] : {std::pair{"de", german},
                                         {"fr", french},
                                         {"tr", turkish},
                                         {"en", english},
                                         {"zh", chinese},
                                         {"fi", english}}) {
        // Storing the code isn't enough; the language is chosen anew by the call below. Finnish
        // has no table here and so gets English.
        platform::Device::Config().Set("language", code);
        ZoStringManager::SelectLanguage();
        EXPECT_EQ(ZoStringManager::GetString(Strings::QUIT), Strings::TableOf(language).at("QUIT")) << code;
    }
}

TEST_F(TextTest, ReportsTheCharactersThatAFontLacks) {
    const LogCapture log;
    // Plays a font that lacks three characters. Each is reported once, however many texts contain
    // it, and in the order of the character codes.
    Strings::PrintAllStrings([](char32_t code) { return code != U'$' && code != U'о' && code != U'。'; });
    EXPECT_THAT(log.warnings,
                ElementsAre("has no character: $", "has no character: о", "has no character: 。"));
}

TEST_F(TextTest, TheFontsHaveEveryLetterOfEveryLanguage) {
    LogCapture log;
    // Asks the real fonts this time: any warning names a character that a translation uses and no
    // font can draw.
    Strings::PrintAllStrings(Fonts::Covers);
    EXPECT_THAT(log.warnings, ElementsAre());
}

}  // namespace
}  // namespace varnock
