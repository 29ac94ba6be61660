#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace varnock::platform {

class Saver;
class Settings;

/// Stands in for a phone's online-games service: one player's achievements and best scores, in a local file.
/// Reports count whether or not the player has signed in, since there is nobody else they could belong to.
class OnlineGames {
public:
    static constexpr int COMPLETE = 100;

    enum class Page { Achievements, Leaderboards };

    struct Achievement {
        std::string id;
        std::string title;
        int progress;  ///< From 0 to COMPLETE.
    };
    struct Leaderboard {
        std::string id;
        std::string title;
        std::optional<std::int64_t> best;
    };

    /// Somebody should draw that page. The text is the id of the one leaderboard to show, or empty for all.
    static inline Signal<Page, const std::string&> showRequested;
    static inline Signal<> signInSucceeded;
    static inline Signal<> signInFailed;

    OnlineGames(Saver& saver, const Settings& settings);

    /// Answers at once, and raises one of the two signals. Fails when the setting `online_games` is off.
    bool SignIn();
    void SignOut() { signedIn_ = false; }
    bool IsSignedIn() const { return signedIn_; }
    /// Empty unless signed in.
    std::string UserName() const { return signedIn_ ? "Player" : ""; }

    // Progress and scores only ever rise. These answer false for an id that the game's account does not have.
    bool ReportProgress(const std::string& achievementId, int progress);
    bool IncrementProgress(const std::string& achievementId, int steps);
    bool ReportScore(const std::string& leaderboardId, std::int64_t score);

    void ShowAchievements() const { showRequested(Page::Achievements, ""); }
    void ShowLeaderboard(const std::string& id = "") const { showRequested(Page::Leaderboards, id); }

    /// In the order of content/config/online_games.yaml.
    std::vector<Achievement> Achievements() const;
    std::vector<Leaderboard> Leaderboards() const;

    void Save();

private:
    using Results = std::map<std::string, std::int64_t>;

    bool Read(std::string_view text);
    int ProgressOf(const std::string& id) const;
    void Raise(Results& results, const std::string& id, std::int64_t value);

    Saver& saver_;
    const Settings& settings_;
    Results progress_;
    Results scores_;
    bool signedIn_ = false;
    bool changed_ = false;
};

}  // namespace varnock::platform
