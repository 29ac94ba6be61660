/*
 * Fetches the ranking list from the server, keeps the last good one in memory and on disk, and
 * updates the player's rank from it. Load posts the player's data; a usable reply goes through
 * Accept, which replaces the list and starts the wait before the next request. Any other outcome
 * leaves that wait alone and keeps the list already held or, failing that, reads the saved file,
 * once at most. GetRanking may start a request itself and gives whatever is held at that moment.
 */
#include "services/leaderboard/ranking_data.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/pref_keys.h"
#include "platform/codecs/json.h"
#include "services/app_info.h"
#include "services/net/maker_server.h"
#include "services/net/server_text.h"
#include "services/net/web_request.h"
#include "services/profile/user_data.h"
#include "services/storage/json_file_manager.h"
#include "services/time_span_manager.h"

namespace varnock::Mavo {
namespace {

constexpr const char* COOLDOWN = Const::PrefKeys::TimeSpanRecordKeys::RankListFrequencyTime;
constexpr int LAST_TOP_RANK = 20;
/// Keeps the estimate's arithmetic within an int, whatever rank a server claims.
constexpr std::int64_t MAX_RANKS_GAINED = std::numeric_limits<int>::max() / 4;

}  // namespace

void from_json(const Json& json, Ranking::Item& item) {
    platform::ReadJsonMember(json, "userId", item.userId);
    platform::ReadJsonMember(json, "rank", item.rank);
    item.name = ReadShownText(json, "name");
    platform::ReadJsonMember(json, "level", item.level);
}

void from_json(const Json& json, Ranking& ranking) {
    platform::ReadJsonMember(json, "userCurRank", ranking.userCurRank);
    // A missing or null list leaves the optional empty, which Accept refuses; an empty list []
    // counts as present.
    if (json.contains("list") && !json["list"].is_null())
        platform::ReadJsonMember(json, "list", ranking.list.emplace());
}

bool RankingData::Load(std::function<void()> onFinish) {
    // A return of false means that no request went out and onFinish will not be called.
    if (!MakerServer::IsSet()) return false;
    if (rankData_) {
        if (!TimeSpanManager::Instance().CheckTimeOverOrNull(COOLDOWN)) return false;
        Log::Info("到达更新时间，更新Ranking配置");
    }

    // A reply that leaves nothing held, garbled ones too, falls back to the file, as an unreachable server
    // does: the panel then shows the last good list rather than none.
    const auto settle = [this, onFinish = std::move(onFinish)] {
        if (!rankData_) LoadForLoc();
        if (onFinish) onFinish();
    };
    const auto onReply = [this, settle](const std::string& reply) {
        Accept(reply);
        settle();
    };
    const UserInfo& player = UserData::Instance().SelfData();
    const platform::FormFields fields{{"UserId", player.UserId},
                                      {"Level", std::to_string(player.Level)},
                                      {"Name", player.Name},
                                      {"AppPackage", AppInfo::Instance().BUNDLE_ID}};
    C_WebRequest::Instance().PostJson(MakerServer::Url(MakerServer::LEADERBOARD), fields, onReply, settle);
    return true;
}

void RankingData::Accept(const std::string& reply) {
    if (reply.empty()) return Log::Error("Ranking ' text is null");
    std::optional<Ranking> ranking = JsonFileManager::FromJson<Ranking>(reply);
    if (!ranking || !ranking->list) return Log::Error("Ranking is FromJson (net) get null or error");
    rankData_ = std::move(ranking);
    JsonFileManager::SaveJson(ownRankDataFileName, reply);

    UserInfo& player = UserData::Instance().SelfData();
    const auto own = std::ranges::find(*rankData_->list, player.UserId, &Ranking::Item::userId);
    if (own != rankData_->list->end()) {
        // The player's own entry takes precedence over userCurRank, which stands only when the
        // list has no such entry.
        rankData_->userCurRank = own->rank;
        UserData::Instance().SetUserRank(own->rank);
    }
    player.Rank = rankData_->userCurRank;
    // The estimate reads player.Rank, so this must follow the line that sets it.
    player.LastBeyond = GeFaketBeyongNumber();
    TimeSpanManager::Instance().AddRecordTime(COOLDOWN, 0, 0, refreshFrequencySecond);
    Log::Info("Ranking is update !!!");
}

const Ranking* RankingData::GetRanking() {
    if (!rankData_ && Load()) Log::Error("Ranking data is wait to load");
    return rankData_ ? &*rankData_ : nullptr;
}

void RankingData::LoadForLoc() {
    // Marked before the file is read, so a missing or bad file is not tried again.
    if (std::exchange(isHadLoadLoc_, true)) return;
    rankData_ = JsonFileManager::GetObjectListForJsonName<Ranking>(ownRankDataFileName);
}

int RankingData::GeFaketBeyongNumber() const {
    const UserInfo& player = UserData::Instance().SelfData();
    if (player.Level <= UserData::Lastlevel || player.Rank >= UserData::LastRank) return 0;
    // Taken in 64 bits, where the subtraction cannot overflow: a move from rank 500 to 100 gives
    // 400.
    const int gained =
        static_cast<int>(std::min(std::int64_t{UserData::LastRank} - player.Rank, MAX_RANKS_GAINED));
    // A rise from 50 to 10 gains 40, and so the number is drawn between 40 and 80.
    if (player.Rank <= LAST_TOP_RANK) return Random::Range(gained, 2 * gained);

    const auto level = static_cast<float>(std::max(player.Level, 0));
    // Higher levels narrow the spread: at half of MaxLevel the exponent is 0.7 and the factor lies
    // between 1 and about 2. At level 0 it reaches about 3.3, still below 4, so the capped gain
    // fits an int.
    const float exponent = level >= MaxLevel ? Random::Range(0.1f, 0.4f) : 1.2f - level / MaxLevel;
    return static_cast<int>(Random::Range(1.0f, std::exp(exponent)) * static_cast<float>(gained));
}

}  // namespace varnock::Mavo
