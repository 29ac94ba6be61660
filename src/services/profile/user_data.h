#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "services/profile/user_info.h"

namespace varnock::Mavo {

/// Holds the player's profile, saves it after every change and announces the changes.
class UserData : public Singleton<UserData> {
public:
    /// The new balance, the signed change, and whether the popup may offer to double the gain for a video.
    using BalanceSignal = Signal<int, int, bool>;

    static inline BalanceSignal actOnCoinChange;
    static inline BalanceSignal actOnTickChange;
    static inline Signal<int> actOnNewSkinUseChange;
    static inline Signal<int> actOnNewSkinGot;
    /// The skin, whether it is new, and whether it was bought with coins.
    static inline Signal<int, bool, bool> actOnSkinGot;
    static inline Signal<BowType> actOnBowUseChange;
    static inline Signal<BowType> actOnNewBowGot;
    static inline Signal<GameMode> actOnNewGameGot;

    /// The rank and level at the last `RefreshLastValue`.
    static inline int LastRank = 0;
    static inline int Lastlevel = 0;

    /// Read on first use, or made and saved when there is none. Direct changes are saved with the next
    /// operation.
    UserInfo& SelfData();
    /// Saves the profile.
    void SetUserData();
    void RefreshLastValue();
    void SetUserName(std::string name);
    void SetUserRank(int rank);
    void SetUserLv(int lv);

    // Amounts below 1 do nothing. Spending answers false, and changes nothing, when the balance is too low.
    void AddCoins(int count, bool isCallEvent = true, bool isX2Show = false);
    void AddTicks(int count, bool isCallEvent = true, bool isX2Show = false);
    bool ReduiceCoins(int count);
    bool ReduiceTicks(int count);
    bool ReduiceTickGetTimeSkin(int id, int price);

    /// `showJustNew` keeps quiet about a skin that is owned already.
    void AddSkin(int id, bool showJustNew = false);
    void AddBow(BowType id);
    // These answer whether the item is new. They take the price even for one that is owned, so check first.
    bool BuySkinByCoin(int id, int price);
    bool BuyBowByCoin(BowType id, int price);
    // These answer false for an item that is not owned.
    bool SetCurUseSkinId(int id);
    bool SetCurUseBow(BowType id);
    bool SetCurUseSkinIdNoCheckGot(int id);

    bool OwnsSkin(int id);
    bool OwnsBow(BowType id);

    bool isGameOpen(GameMode gameMode);
    void SetGameTypeOpen(GameMode gameMode);
    /// Opens every world that this many stars pay for.
    void CheckNewGameGetByStarAmount(int amountStar);
    /// Announces a world without opening it.
    void TestSetGameTypeOpen(GameMode gameMode);

private:
    std::optional<UserInfo> profile_;
};

}  // namespace varnock::Mavo
