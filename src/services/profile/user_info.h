#pragma once

#include <string>
#include <vector>

#include "framework/game_types.h"
#include "platform/codecs/json_fwd.h"

namespace varnock::Mavo {

/// The player's profile. It is stored as JSON with these names, in this order.
struct UserInfo {
    /// A new player, with a random id and the starting tickets.
    static UserInfo NewProfile();

    std::string UserId;
    std::string Name;
    int Level = 0;
    int Rank = 0;
    /// How many players were passed since the leaderboard was last seen.
    int LastBeyond = 0;
    int CoinCount = 0;
    int TicketCount = 0;
    int CurUserSkinId = 0;
    std::vector<int> GotSkins{0};
    std::vector<GameMode> GameOpen{GameMode::FOREST};
    bool isHadSetName = false;
    BowType CurUserBowType = BowType::bow_1;
    std::vector<BowType> GotBows{BowType::bow_1};

    bool operator==(const UserInfo&) const = default;
};

void to_json(Json& json, const UserInfo& info);
/// Missing members keep their values. Bows that do not exist and negative balances are dropped, and a closed
/// forest is opened.
void from_json(const Json& json, UserInfo& info);

}  // namespace varnock::Mavo
