/*
 * Turns the progress record into the bytes of a save file and back again. Both directions go
 * through ForEachMember, whose visits fix the names and the order of the stored members. Writing
 * converts the fields into an nrbf record; reading hands nrbf::Read a record of default values,
 * then walks the result in step with the same visits. What was read is brought into range before
 * the caller gets it.
 */
#include "progress/record/game_info.h"

#include <algorithm>

#include "platform/codecs/dates.h"
#include "platform/nrbf/nrbf.h"
#include "progress/challenges/challenges.h"
#include "progress/hats/hat_challenges.h"

namespace varnock {
namespace {

namespace nrbf = platform::nrbf;

// Both names go into the record that is written and into the one handed to nrbf::Read, so a change
// here changes the save format.
constexpr char CLASS_NAME[] = "GameData+GameInfo";
constexpr char LIBRARY_NAME[] = "Varnock, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The order of these calls is part of the format: Deserialize matches values to fields by
// position, not by name. A new field needs a line here, or it is neither saved nor loaded. `info`
// may be const, for writing, or mutable, for reading.
void ForEachMember(auto& info, auto visit) {
    visit("haveAds", info.haveAds);
    visit("upgradeArmor", info.upgradeArmor);
    visit("upgradeHealth", info.upgradeHealth);
    visit("upgradeAim", info.upgradeAim);
    visit("upgradeRainbow", info.upgradeRainbow);
    visit("highScore", info.highScore);
    visit("coins", info.coins);
    visit("soundOn", info.soundOn);
    visit("needShowTutorial", info.needShowTutorial);
    visit("needShowRate", info.needShowRate);
    visit("gameplaysBeforeShowRate", info.gameplaysBeforeShowRate);
    visit("giftsTaken", info.giftsTaken);
    visit("nextGiftTime", info.nextGiftTime);
    visit("gamesPlayed", info.gamesPlayed);
    visit("gameplaysBeforeGift", info.gameplaysBeforeGift);
    visit("lastShowGiftTime", info.lastShowGiftTime);
    visit("currentSkin", info.currentSkin);
    visit("unlockedSkinsIDs", info.unlockedSkinsIDs);
    visit("challengesCompleted", info.challengesCompleted);
    visit("unlockedHats", info.unlockedHats);
    visit("currentHat", info.currentHat);
    visit("endlessGamesPlayed", info.endlessGamesPlayed);
    visit("challengeGamesPlayed", info.challengeGamesPlayed);
    visit("resurrectionCount", info.resurrectionCount);
    visit("visitDates", info.visitDates);
    visit("vibrationOn", info.vibrationOn);
    visit("nextCoinsForAdsTime", info.nextCoinsForAdsTime);
}

// Only dates differ between the record and the stream.
template <class T>
const T& Convert(const T& value) {
    return value;
}

nrbf::Date Convert(DateTime time) {
    return {platform::ToWallClockBits(time)};
}

DateTime Convert(nrbf::Date date) {
    return platform::FromWallClockBits(date.bits);
}

// For a vector this overload is more specialised than the plain template, so it wins. The element
// type follows from Convert itself: a list of DateTime becomes a list of nrbf::Date and back,
// while a list of int stays one.
template <class T>
auto Convert(const std::vector<T>& list) {
    std::vector<std::decay_t<decltype(Convert(T{}))>> converted;
    converted.reserve(list.size());
    for (const T& item : list) converted.push_back(Convert(item));
    return converted;
}

nrbf::Record ToRecord(const GameInfo& info) {
    nrbf::Record record{CLASS_NAME, LIBRARY_NAME};
    ForEachMember(info, [&](const char* name, const auto& field) {
        record.members.push_back({name, Convert(field)});
    });
    return record;
}

/// Keeps the ids from 0 to count - 1, each once, in their order.
void KeepKnownIds(std::vector<int>& ids, int count) {
    // With a count of 31, the ids 3, 3, -1, 40, 0 become 3, 0.
    std::vector<int> known;
    for (const int id : ids) {
        if (id >= 0 && id < count && std::ranges::count(known, id) == 0) known.push_back(id);
    }
    ids = std::move(known);
}

/// For skins and hats: number 0 is always owned, and is worn in place of one that does not exist.
void MendWardrobe(std::vector<int>& owned, int& worn, int count) {
    KeepKnownIds(owned, count);
    // Runs after the filter, so the list holds no duplicates at this point: 5, 2 becomes 0, 5, 2.
    if (std::ranges::count(owned, 0) == 0) owned.insert(owned.begin(), 0);
    if (worn < 0 || worn >= count) worn = 0;
}

void BringIntoRange(GameInfo& info) {
    // The pointers let one loop write to separate fields: a level of 7 becomes 4, and -1 becomes
    // 0.
    for (int* level : {&info.upgradeArmor, &info.upgradeHealth, &info.upgradeAim, &info.upgradeRainbow}) {
        *level = std::clamp(*level, 0, MAX_UPGRADE_LEVEL);
    }
    for (int* count : {&info.highScore, &info.coins, &info.giftsTaken, &info.gamesPlayed,
                       &info.endlessGamesPlayed, &info.challengeGamesPlayed, &info.resurrectionCount}) {
        *count = std::max(*count, 0);
    }
    MendWardrobe(info.unlockedSkinsIDs, info.currentSkin, SKIN_COUNT);
    MendWardrobe(info.unlockedHats, info.currentHat, HatChallenges::COUNT);
    KeepKnownIds(info.challengesCompleted, Challenges::COUNT);
}

}  // namespace

// Members not named here take their initialisers from the struct, so the dates are read from the
// clock anew at this call. The named ones differ from a new player's values:
// gameplaysBeforeShowRate, for one, is 0 here and not 20.
void GameInfo::SetDefaultValues() {
    *this = {
        .soundOn = false, .needShowTutorial = false, .needShowRate = false, .gameplaysBeforeShowRate = 0};
}

std::string GameInfo::Serialize() const {
    return nrbf::Write(ToRecord(*this));
}

GameInfo GameInfo::Deserialize(std::string_view bytes) {
    GameInfo info;
    // Must come before ToRecord, because the record built from `info` supplies the values for
    // members that the file lacks.
    info.SetDefaultValues();
    const nrbf::Record record = nrbf::Read(bytes, ToRecord(info));

    auto member = record.members.begin();
    ForEachMember(info, [&](const char*, auto& field) {
        using Stored = std::decay_t<decltype(Convert(field))>;
        // Stored is the type that ToRecord put into the record for this field, such as nrbf::Date
        // for a DateTime; the outer Convert turns it back. Each visit moves the iterator on by
        // one, so every field has to take its value, even one that is not wanted.
        field = Convert(std::get<Stored>((member++)->value));
    });
    BringIntoRange(info);
    return info;
}

}  // namespace varnock
