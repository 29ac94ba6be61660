/*
 * Names the languages and the text keys, and declares how a language's table is reached. An
 * enumerator serves twice: its name picks the file, and its number lets a loop run through all
 * languages. A key constant holds the string that is looked up, which in a few cases differs from
 * the constant's own name.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

/// The game's texts: their keys, and a table for each language in content/text/strings/.
namespace varnock::Strings {

/// Each is named like its file.
enum class Language {
    // The numbers have to run from 0 without gaps, because `PrintAllStrings` casts every int below
    // `LANGUAGE_COUNT` to a language. Renaming an enumerator also changes the path that `TableOf`
    // reads, here "text/strings/english.yaml".
    english,
    russian,
    german,
    french,
    spanish,
    italian,
    portuguese,
    polish,
    turkish,
    chinese,
    japanese,
    // Has to stay last, or `LANGUAGE_COUNT` has to follow the new last one; a language placed
    // after it would be missing from the count.
    korean
};
// The last value is 11, which makes 12 languages.
inline constexpr int LANGUAGE_COUNT = static_cast<int>(Language::korean) + 1;

using Table = std::map<std::string, std::string, std::less<>>;

/// Reads a content file that is a flat map of texts. Throws ContentError.
Table LoadTable(const std::string& relativePath);
/// Read on first use.
const Table& TableOf(Language language);

/// Logs every character that the tables use, with a warning for each that the font cannot draw.
void PrintAllStrings(const std::function<bool(char32_t)>& fontHasCharacter);

inline constexpr char EMPTY[] = "";
// The constants can be passed to a table's `find` as they are: the table compares with
// `std::less<>`, so no temporary `std::string` is built if the argument is a `std::string_view`.
// Being `inline`, each is one object however many sources include it.
inline constexpr char GAME_DESIGN[] = "GAME_DESIGN";
inline constexpr char PROGRAMMING[] = "PROGRAMMING";
inline constexpr char ART[] = "ART";
inline constexpr char HATS[] = "HATS";
inline constexpr char NEW_HAT_UNLOCKED[] = "NEW_HAT_UNLOCKED";
inline constexpr char EQUIP[] = "EQUIP";
inline constexpr char HC_SKINS[] = "HC_SKINS";
inline constexpr char HC_UPGRADES[] = "HC_UPGRADES";
inline constexpr char HC_CHALLENGES[] = "HC_CHALLENGES";
inline constexpr char HC_SCORE[] = "HC_SCORE";
inline constexpr char HC_ENDLESS_PLAYS[] = "HC_ENDLESS_PLAYS";
inline constexpr char HC_CHALLENGE_PLAYS[] = "HC_CHALLENGE_PLAYS";
inline constexpr char HC_COME_TOMORROW[] = "HC_COME_TOMORROW";
// The string differs from the constant's name, and the lookup goes by the string: a table has to
// file this text under "HC_3_WEEK".
inline constexpr char HC_COME_3_DAYS[] = "HC_3_WEEK";
inline constexpr char HC_COME_WEEK[] = "HC_COME_WEEK";
inline constexpr char HC_RESURRECT[] = "HC_RESURRECT";
inline constexpr char UPGRADE_ARROW_RESISTANCE[] = "UPGRADE_ARROW_RESISTANCE";
inline constexpr char UPGRADE_HEALTH[] = "UPGRADE_HEALTH";
inline constexpr char UPGRADE_STARS[] = "UPGRADE_STARS";
inline constexpr char UPGRADE_AIM[] = "UPGRADE_AIM";
inline constexpr char UPGRADES[] = "UPGRADES";
inline constexpr char STARS[] = "STARS";
inline constexpr char SKINS[] = "SKINS";
inline constexpr char TRY[] = "TRY";
inline constexpr char CHALLENGE_FAILED[] = "CHALLENGE_FAILED";
inline constexpr char CHALLENGE_COMPLETED[] = "CHALLENGE_COMPLETED";
inline constexpr char CHALLENGES[] = "CHALLENGES";
// Lookups match the whole key, so this one doesn't collide with the longer ones that begin with
// it.
inline constexpr char CHALLENGE[] = "CHALLENGE";
inline constexpr char RULES[] = "RULES";
inline constexpr char SHOOT_THE_ROPE_NOT_ME[] = "SHOOT_THE_ROPE_NOT_ME";
inline constexpr char CONTINUE_FOR_AD[] = "CONTINUE_FOR_AD";
inline constexpr char FREE_COINS[] = "FREE_COINS";
inline constexpr char SHOP[] = "SHOP";
inline constexpr char BEST_SCORE[] = "BEST_SCORE";
inline constexpr char NEW_BEST_SCORE[] = "NEW_BEST_SCORE";
inline constexpr char TUTORIAL[] = "TUTORIAL";
inline constexpr char TAP_TO_PLAY[] = "TAP_TO_PLAY";
inline constexpr char SETTINGS[] = "SETTINGS";
inline constexpr char NEW_SKIN_UNLOCKED[] = "NEW_SKIN_UNLOCKED";
inline constexpr char SHARE_NEW_BEST_MESSAGE[] = "SHARE_NEW_BEST_MESSAGE";
inline constexpr char SHARE_NEW_SKIN_MESSAGE[] = "SHARE_NEW_SKIN_MESSAGE";
// Another whose string isn't its name: the tables are searched for "PUSH_MESSAGE".
inline constexpr char LOCAL_NOTIFICATION[] = "PUSH_MESSAGE";
inline constexpr char QUIT[] = "QUIT";
inline constexpr char YES[] = "YES";
inline constexpr char NO[] = "NO";
inline constexpr char PAUSE[] = "PAUSE";
inline constexpr char FREE_GIFT[] = "FREE_GIFT";
inline constexpr char UNLOCK_NEW_SKIN[] = "UNLOCK_NEW_SKIN";
inline constexpr char EARN_COINS_FOR_AD[] = "EARN_COINS_FOR_AD";
inline constexpr char RATE_US[] = "RATE_US";
inline constexpr char CHALLENGE_SCORE[] = "CHALLENGE_SCORE";
inline constexpr char CHALLENGE_STARS[] = "CHALLENGE_STARS";
inline constexpr char CHALLENGE_DOUBLE_SAVES[] = "CHALLENGE_DOUBLE_SAVES";
// The spelling is part of the key. A change to the string has to be made in the language tables as
// well, or the lookup finds nothing.
inline constexpr char CHALLENGE_TRIPPLE_SAVES[] = "CHALLENGE_TRIPPLE_SAVES";
inline constexpr char CHALLENGE_QUATRO_SAVES[] = "CHALLENGE_QUATRO_SAVES";
inline constexpr char CHALLENGE_BOTTLE[] = "CHALLENGE_BOTTLE";
inline constexpr char CHALLENGE_BIRDS[] = "CHALLENGE_BIRDS";
inline constexpr char CHALLENGE_FROGS[] = "CHALLENGE_FROGS";
inline constexpr char CHALLENGE_DUCKS[] = "CHALLENGE_DUCKS";
inline constexpr char CHALLENGE_LEVELS[] = "CHALLENGE_LEVELS";
inline constexpr char CHALLENGE_SHOOT_ARROWS[] = "CHALLENGE_SHOOT_ARROWS";
inline constexpr char CHALLENGE_CONDITION_LIMITED_ARROWS[] = "CHALLENGE_CONDITION_LIMITED_ARROWS";
inline constexpr char CHALLENGE_CONDITION_LIMITED_TIME[] = "CHALLENGE_CONDITION_LIMITED_TIME";
inline constexpr char CHALLENGE_CONDITION_NO_INJURE[] = "CHALLENGE_CONDITION_NO_INJURE";
inline constexpr char CHALLENGE_CONDITION_ALL_STARS[] = "CHALLENGE_CONDITION_ALL_STARS";
inline constexpr char CHALLENGE_CONDITION_IMMORTAL[] = "CHALLENGE_CONDITION_IMMORTAL";
inline constexpr char CHALLENGE_CONDITION_FAST_DIE[] = "CHALLENGE_CONDITION_FAST_DIE";
inline constexpr char THE_VARNOCK_PROJECT[] = "THE_VARNOCK_PROJECT";
inline constexpr char VARNOCK_DESIGNERS[] = "VARNOCK_DESIGNERS";
inline constexpr char VARNOCK_PROGRAMMERS[] = "VARNOCK_PROGRAMMERS";
// Nothing ties these constants to the tables when building. `PrintAllStrings` goes through what
// the tables hold, so it doesn't reveal a constant whose key a table lacks; a new key needs its
// entry in each language's file.
inline constexpr char VARNOCK_ARTISTS[] = "VARNOCK_ARTISTS";

}  // namespace varnock::Strings
