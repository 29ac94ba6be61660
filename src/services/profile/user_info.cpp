/*
 * Makes new player profiles and converts profiles to and from JSON. Writing and reading both go
 * through one list of members and names, so the two directions agree on what is stored. Reading
 * fills the members first and repairs them afterwards, since the stored text may hold values the
 * game cannot use.
 */
#include "services/profile/user_info.h"

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "platform/codecs/json.h"

namespace varnock::Mavo {
namespace {

constexpr int STARTING_TICKETS = 2;
constexpr std::size_t NAME_DIGITS = 4;

/// The id is the player's only credential at the server, so it must not follow from the game's seed.
std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // A replaced `x` becomes a hex digit, which can't be taken for the `y` tested next. The
        // fixed 4 and the 8, 9, a or b at `y` give the layout of a random (version 4) UUID.
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}

// A member that is not listed here is neither stored nor read. Renaming a string cuts the member
// off from profiles stored under the former name.
void ForEachMember(auto& info, auto visit) {
    visit("UserId", info.UserId);
    visit("Name", info.Name);
    visit("Level", info.Level);
    visit("Rank", info.Rank);
    visit("LastBeyond", info.LastBeyond);
    visit("CoinCount", info.CoinCount);
    visit("TicketCount", info.TicketCount);
    visit("CurUserSkinId", info.CurUserSkinId);
    visit("GotSkins", info.GotSkins);
    visit("GameOpen", info.GameOpen);
    visit("isHadSetName", info.isHadSetName);
    visit("CurUserBowType", info.CurUserBowType);
    visit("GotBows", info.GotBows);
}

bool IsUnknown(BowType bow) {
    // The range is half-open: `Max` is a bound, not a bow.
    return bow < BowType::bow_1 || bow >= BowType::Max;
}

/// The forest is where every player starts, and without it no world could be entered.
void KeepForestOpen(std::vector<GameMode>& opened) {
    if (std::ranges::count(opened, GameMode::FOREST) > 0) return;
    Log::Warning("the stored profile had the forest closed; it is open again");
    opened.insert(opened.begin(), GameMode::FOREST);
}

}  // namespace

UserInfo UserInfo::NewProfile() {
    UserInfo info{.UserId = NewGuid(), .TicketCount = STARTING_TICKETS};
    // An id that begins with 3fa9c01b gives "Player 3fa9".
    info.Name = "Player " + info.UserId.substr(0, NAME_DIGITS);
    return info;
}

void to_json(Json& json, const UserInfo& info) {
    ForEachMember(info, [&](const char* name, const auto& field) { json[name] = field; });
}

void from_json(const Json& json, UserInfo& info) {
    ForEachMember(info, [&](const char* name, auto& field) { platform::ReadJsonMember(json, name, field); });
    info.CoinCount = std::max(info.CoinCount, 0);
    info.TicketCount = std::max(info.TicketCount, 0);
    std::erase_if(info.GotBows, IsUnknown);
    if (IsUnknown(info.CurUserBowType)) info.CurUserBowType = BowType::bow_1;
    KeepForestOpen(info.GameOpen);
}

}  // namespace varnock::Mavo
