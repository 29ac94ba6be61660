/*
 * Keeps progress and best scores in two maps from id to number, loaded through the Saver at
 * construction and handed back to it by Save. Reports are checked against the account's ids and
 * then go through Raise, which marks the data as changed when it stores something. The two
 * listings walk the account rather than the maps, so a saved id that the account lacks does not
 * show up.
 */
#include "platform/phone/online_games.h"

#include <algorithm>
#include <utility>

#include "platform/codecs/json.h"
#include "platform/settings.h"
#include "platform/storage/saver.h"

namespace varnock::platform {
namespace {

constexpr char FILE_NAME[] = "online_games.json";

/// The ids and titles of the game's account.
const Node& Account() {
    // Loaded at the first call and kept from then on. If loading throws, the static stays
    // uninitialized and the next call tries again.
    static const Node account = Node::LoadContent("config/online_games.yaml");
    return account;
}

}  // namespace

OnlineGames::OnlineGames(Saver& saver, const Settings& settings) : saver_(saver), settings_(settings) {
    saver_.Load(FILE_NAME, [this](std::string_view text) { return Read(text); });
}

bool OnlineGames::Read(std::string_view text) {
    try {
        const Json json = ParseJson(text);
        // Progress waits in a local until the scores have been read too, so a text that fails
        // halfway leaves both maps as they were.
        auto progress = json.at("achievements").get<Results>();
        scores_ = json.at("scores").get<Results>();
        progress_ = std::move(progress);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void OnlineGames::Save() {
    // Reads and clears the flag in one step; a second call with no new result in between writes
    // nothing.
    if (!std::exchange(changed_, false)) return;
    saver_.Save(FILE_NAME,
                DumpJson({{"achievements", progress_}, {"scores", scores_}}, JsonLayout::Indented));
}

bool OnlineGames::SignIn() {
    // The state is set before the signal goes out, so a handler that asks IsSignedIn gets the new
    // answer.
    const bool success = signedIn_ = settings_.GetBool("online_games");
    (success ? signInSucceeded : signInFailed)();
    return success;
}

bool OnlineGames::ReportProgress(const std::string& achievementId, int progress) {
    if (!Account()["achievements"].Find(achievementId)) return false;
    Raise(progress_, achievementId, std::clamp(progress, 0, COMPLETE));
    return true;
}

bool OnlineGames::IncrementProgress(const std::string& achievementId, int steps) {
    // Clamping the steps first keeps the sum from overflowing and makes negative steps count as 0.
    // At 90, 30 steps give 120, which ReportProgress cuts to 100.
    return ReportProgress(achievementId, ProgressOf(achievementId) + std::clamp(steps, 0, COMPLETE));
}

bool OnlineGames::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    if (!Account()["leaderboards"].Find(leaderboardId)) return false;
    Raise(scores_, leaderboardId, score);
    return true;
}

void OnlineGames::Raise(Results& results, const std::string& id, std::int64_t value) {
    // The first value for an id is stored whatever it is, even zero or a negative score.
    if (results.contains(id) && results[id] >= value) return;
    results[id] = value;
    changed_ = true;
}

int OnlineGames::ProgressOf(const std::string& id) const {
    const auto found = progress_.find(id);
    // A loaded file may hold any 64-bit number, so the value is clamped before it is narrowed to
    // int.
    return found == progress_.end() ? 0
                                    : static_cast<int>(std::clamp<std::int64_t>(found->second, 0, COMPLETE));
}

std::vector<OnlineGames::Achievement> OnlineGames::Achievements() const {
    std::vector<Achievement> list;
    for (const Node& entry : Account()["achievements"].AsMap())
        list.push_back({entry.key, entry.AsString(), ProgressOf(entry.key)});
    return list;
}

std::vector<OnlineGames::Leaderboard> OnlineGames::Leaderboards() const {
    std::vector<Leaderboard> list;
    for (const Node& entry : Account()["leaderboards"].AsMap()) {
        list.push_back({entry.key, entry.AsString()});
        if (const auto found = scores_.find(entry.key); found != scores_.end())
            list.back().best = found->second;
    }
    return list;
}

}  // namespace varnock::platform
