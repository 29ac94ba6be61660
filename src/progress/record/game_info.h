#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"

namespace varnock {

inline constexpr int SKIN_COUNT = 31;
inline constexpr int MAX_UPGRADE_LEVEL = 4;

/// The progress record, with a new player's values. The save file holds its members by these names, in this
/// order.
struct GameInfo {
    bool haveAds = true;
    int upgradeArmor = 0;
    int upgradeHealth = 0;
    int upgradeAim = 0;
    int upgradeRainbow = 0;
    int highScore = 0;
    int coins = 0;
    bool soundOn = true;
    bool needShowTutorial = true;
    bool needShowRate = true;
    int gameplaysBeforeShowRate = 20;
    int giftsTaken = 0;
    DateTime nextGiftTime = Calendar::Now() + std::chrono::seconds(12);
    int gamesPlayed = 0;
    /// Above zero once the gift has been shown.
    int gameplaysBeforeGift = 0;
    DateTime lastShowGiftTime = Calendar::Now();
    int currentSkin = 0;
    std::vector<int> unlockedSkinsIDs{0};
    std::vector<int> challengesCompleted;
    std::vector<int> unlockedHats{0};
    int currentHat = 0;
    int endlessGamesPlayed = 0;
    int challengeGamesPlayed = 0;
    int resurrectionCount = 0;
    /// One for each start of the play scene.
    std::vector<DateTime> visitDates;
    bool vibrationOn = true;
    DateTime nextCoinsForAdsTime = Calendar::Now();

    /// Gives every member the value that it keeps when a save file lacks it.
    void SetDefaultValues();

    /// The bytes of a save file.
    std::string Serialize() const;
    /// Values out of range are brought into range. Throws platform::nrbf::FormatError.
    static GameInfo Deserialize(std::string_view bytes);

    bool operator==(const GameInfo&) const = default;
};

}  // namespace varnock
