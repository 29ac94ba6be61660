#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "progress/hats/hat_challenge_base.h"
#include "progress/record/game_info.h"

namespace varnock {

/// The player's long-lived progress in the play scene. From the first `Load` on, every change to `data` is
/// saved within a second without anybody asking.
class GameData : public Singleton<GameData>, public Entity {
public:
    using GameInfo = varnock::GameInfo;

    static constexpr char FILE_NAME[] = "varnock15.secret";
    /// The price of an upgrade that has no further level.
    static constexpr int NO_PRICE = -1;

    /// A hat was unlocked and its screen is due: at once, or after the delay in seconds if the screen that is
    /// on top now stays that long.
    static inline Signal<int, std::optional<float>> hatScreenRequested;

    GameInfo data;
    int difficulty = 0;

    // The save file.
    /// Reads it, unless the record holds changes that it lacks, then fetches the remote settings. Never
    /// fails.
    void Load();
    /// Starts writing it now. Does nothing before the first `Load`.
    void Save();
    void ResetAllData() { data = {}; }
    void LoadRemoteSettings();
    void RemoteSettingsUpdated();

    // Coins and upgrades. Buying does not check the balance: the screen does.
    int GetCoins() const { return data.coins; }
    /// The amount may be negative; the balance stops at 0.
    void AddCoins(int amount);
    void BuyRessurect(int cost);
    int GetNextArmorUpgradePrice() const { return PriceAfter(data.upgradeArmor); }
    int GetNextAimUpgradePrice() const { return PriceAfter(data.upgradeAim); }
    int GetNextHealthUpgradePrice() const { return PriceAfter(data.upgradeHealth); }
    int GetNextRainbowUpgradePrice() const { return PriceAfter(data.upgradeRainbow); }
    void BuyArmorUpgrade();
    void BuyAimUpgrade();
    void BuyHealthUpgrade();
    void BuyRainbowUpgrade();
    int GetArmorUpgradeLevel() const { return data.upgradeArmor; }
    int GetAimUpgradeLevel() const { return data.upgradeAim; }
    int GetHealthUpgradeLevel() const { return data.upgradeHealth; }
    int GetRainbowUpgradeLevel() const { return data.upgradeRainbow; }
    int GetUpgradesPurchased() const;
    float GetArmorCoeff() const;
    float GetHealthCoeff() const;
    float GetRainbowUpgradeCoeff() const;
    /// Whether the coins pay for some upgrade's next level.
    bool HasUpgradeToUnlock() const;

    // Skins.
    bool IsSkinUnlocked(int id) const;
    int TotalSkinsCount() const { return SKIN_COUNT; }
    /// Without the default skin.
    int GetUnlockedSkinsCount() const { return static_cast<int>(data.unlockedSkinsIDs.size()) - 1; }
    /// For a skin that is locked.
    void UnlockNewSkin(int id);
    int GetCurrentSkinID() const { return data.currentSkin; }
    void SetCurrentSkin(int id) { data.currentSkin = id; }
    bool IsCurrentSkinInFirstHalf() const { return data.currentSkin < SKIN_COUNT / 2; }
    /// A locked skin, or -1 when there is none.
    int GetRandomSkinID() const;
    bool HasLockedSkins() const;

    // Hats.
    bool IsHatUnlocked(int id) const;
    void UnlockNewCharacter(int id);
    int GetCurrentHatID() const { return data.currentHat; }
    void SetCurrentHat(int id) { data.currentHat = id; }
    /// With the default hat.
    int GetHatsUnlocked() const { return static_cast<int>(data.unlockedHats.size()); }
    /// Of the scene's `Hats`.
    bool IsCurrentHatInFirstHalf() const;
    std::string GetHatChallengeDesctiption(int hat) const;
    std::string GetHatChallengeProgress(int hat) const;
    void ReportHatChallengeAction(HatChallengeAction action, int total);
    /// Reports the totals that the record keeps to the rules, which forget their completion with the process:
    /// a hat won just before the game closed is unlocked at the next check all the same.
    void ReportRunningTotals();
    /// Unlocks the first locked hat whose rule is met and asks for its screen, which a round's result screen
    /// (`isLoseState`) gets after the delay. Answers whether there was one.
    bool CheckNewHatUnlocked(bool isLoseState, float delay);

    // Challenges, numbered from 0.
    int GetChallengesCompleted() const { return static_cast<int>(data.challengesCompleted.size()); }
    bool IsChallengeCompleted(int number) const;
    void CompleteChallenge(int number);
    bool IsChallengeLocked(int /*number*/) const { return false; }
    /// The first open one from that number upwards, or -1.
    int GetNextUncompletedChallengeNumber(int from) const;
    void OnPlayChallenge() { challengePlayed = true; }
    bool ChallengePlayed() const { return challengePlayed; }
    void OnEndChallengeGame(bool complete);
    int GetChallengesPlayed() const { return data.challengeGamesPlayed; }
    int GetChallengeGameplays() const { return data.challengeGamesPlayed; }

    // Games and visits.
    /// Counts the game and reports its score. Answers whether it beat an earlier best.
    bool OnEndEndlessGame(int score, int rounds);
    bool IsHighscore(int score) const { return data.highScore != 0 && data.highScore < score; }
    int GetBestScore() const { return data.highScore; }
    int GetGameplays() const { return data.gamesPlayed; }
    int GetEndlessGameplays() const { return data.endlessGamesPlayed; }
    bool IsFirstSession() const { return data.challengeGamesPlayed == 0 && data.endlessGamesPlayed == 0; }
    bool CanShowShare(int round) const;
    void OnShowShareOffer();
    int GetResurrectionsCount() const { return data.resurrectionCount; }
    void OnResurrect();
    void OnVisitGame();
    /// The days before today that lead up to it without a gap.
    int CalcPlayDaysInARow() const;
    bool IsLogoShowed() const { return logoShowed; }
    void LogoShowed() { logoShowed = true; }

    // Switches.
    bool IsSoundOn() const { return data.soundOn; }
    void SetSound(bool on) { data.soundOn = on; }
    bool IsVibrationOn() const { return data.vibrationOn; }
    void SetVibration(bool on) { data.vibrationOn = on; }
    bool NeedShowTutorial() const { return data.needShowTutorial; }
    void SetNeedShowTutorial() { data.needShowTutorial = true; }
    void OnTutorialShowed() { data.needShowTutorial = false; }
    bool HaveAds() const { return data.haveAds; }

    // Offers: the free gift, the rate prompt and coins for a video. Waits are never negative.
    int GetGiftValue() const;
    void OnGiveGift();
    bool NeedShowGift() const;
    TimeSpan GetGiftTime() const;
    void OnShowGift();
    int GetGiftsTaken() const { return data.giftsTaken; }
    bool NeedShowRate() const { return data.gameplaysBeforeShowRate <= 0 && data.needShowRate; }
    void OnShowRate();
    void OnRateClick();
    TimeSpan GetNextCoinsForAdsTimeDelta() const;
    void OnGiveCoinsForAds();
    bool NeedShowTimer() const;

private:
    static int PriceAfter(int level);
    void BuyUpgrade(int& level, std::string_view eventName);
    void CountFinishedGame();
    void ReadSaveFile();

    /// The record as it was last read or handed to the saver.
    std::optional<GameInfo> saved_;
    bool wasLoad = false;
    bool logoShowed = false;
    bool challengePlayed = false;
    int gameplaysBeforeShare = 1;
};

}  // namespace varnock
