/*
 * Keeps one profile in memory and sends its changes through methods that edit it, save the whole
 * of it and fire static signals. SelfData loads or creates the profile on first use, and
 * everything else reaches it through there. Spending goes through Pay, which announces the new
 * balance before the caller saves. Additions to the owned lists check for the item first, so each
 * id is added once.
 */
#include "services/profile/user_data.h"

#include <algorithm>

#include "engine/core/names.h"
#include "framework/pref_keys.h"
#include "framework/saturating.h"
#include "platform/phone/analytics.h"
#include "progress/red_point_manager.h"
#include "screens/shell/game_manager.h"
#include "services/analytics/common_gather_data.h"
#include "services/analytics/fire_analytices.h"
#include "services/storage/local_data.h"

namespace varnock::Mavo {
namespace {

using Helper::LocalData;

constexpr char COIN[] = "Coin";
constexpr char TICKET[] = "Tick";

bool Pay(int& balance, int price, const UserData::BalanceSignal& changed) {
    // A negative price would raise the balance, so it is refused. A price of 0 passes and is
    // announced as a change of 0.
    if (price < 0 || balance < price) return false;
    balance -= price;
    // With 120 coins and a price of 50, listeners get 70 and -50. An item being bought is not in
    // the profile yet at this moment.
    changed(balance, -price, false);
    return true;
}

/// The shop has one dot, for skins and bows alike.
void LightShopDot() {
    RedPointManager::Instance().SetRedPointState(RedPointType::NewBow, true);
}

}  // namespace

UserInfo& UserData::SelfData() {
    if (profile_) return *profile_;
    profile_ = LocalData::GetData<std::optional<UserInfo>>(Const::PrefKeys::UserData, true);
    if (!profile_) {
        // Has to be filled before SetUserData, which calls SelfData again and would otherwise
        // recurse without end.
        profile_ = UserInfo::NewProfile();
        SetUserData();
    }
    // A freshly loaded profile starts with no difference between the last and the current rank and
    // level.
    RefreshLastValue();
    return *profile_;
}

void UserData::SetUserData() {
    LocalData::SaveData(Const::PrefKeys::UserData, SelfData(), true);
}

void UserData::RefreshLastValue() {
    LastRank = SelfData().Rank;
    Lastlevel = SelfData().Level;
}

void UserData::SetUserName(std::string name) {
    SelfData().Name = std::move(name);
    SetUserData();
}

void UserData::SetUserRank(int rank) {
    // LastRank stays behind on purpose of comparison: until RefreshLastValue runs, the two values
    // show how far the rank has moved.
    SelfData().Rank = rank;
    SetUserData();
}

void UserData::SetUserLv(int lv) {
    SelfData().Level = lv;
    SetUserData();
}

void UserData::AddCoins(int count, bool isCallEvent, bool isX2Show) {
    if (count <= 0) return;
    const int balance = AddSaturating(SelfData().CoinCount, count);
    // Without the event the coins are still added, saved and reported to analytics; only the
    // listeners hear nothing.
    if (isCallEvent) actOnCoinChange(balance, count, isX2Show);
    SetUserData();
    FireAnalytices::Instance().EarnVituralCurrency(COIN, count);
}

void UserData::AddTicks(int count, bool isCallEvent, bool isX2Show) {
    if (count <= 0) return;
    const int balance = AddSaturating(SelfData().TicketCount, count);
    if (isCallEvent) actOnTickChange(balance, count, isX2Show);
    SetUserData();
    FireAnalytices::Instance().EarnVituralCurrency(TICKET, count);
}

bool UserData::ReduiceCoins(int count) {
    // Pay alone would accept 0, so the check here keeps an empty spend from being saved and
    // reported.
    if (count <= 0 || !Pay(SelfData().CoinCount, count, actOnCoinChange)) return false;
    SetUserData();
    FireAnalytices::Instance().SpendVirtualCurrency(COIN, count);
    return true;
}

bool UserData::ReduiceTicks(int count) {
    if (count <= 0 || !Pay(SelfData().TicketCount, count, actOnTickChange)) return false;
    SetUserData();
    FireAnalytices::Instance().SpendVirtualCurrency(TICKET, count);
    return true;
}

// Takes the tickets and nothing more: the skin is not entered in the profile here, and a price of
// 0 succeeds.
bool UserData::ReduiceTickGetTimeSkin(int /*id*/, int price) {
    if (!Pay(SelfData().TicketCount, price, actOnTickChange)) return false;
    SetUserData();
    return true;
}

bool UserData::OwnsSkin(int id) {
    return std::ranges::count(SelfData().GotSkins, id) > 0;
}

bool UserData::OwnsBow(BowType id) {
    return std::ranges::count(SelfData().GotBows, id) > 0;
}

void UserData::AddSkin(int id, bool showJustNew) {
    if (OwnsSkin(id)) {
        // An owned skin is still announced, marked as not new, unless the caller asked for new
        // ones only.
        if (!showJustNew) actOnSkinGot(id, false, false);
        return;
    }
    // Added before the signals, so a listener that asks OwnsSkin already gets true.
    SelfData().GotSkins.push_back(id);
    actOnNewSkinGot(id);
    actOnSkinGot(id, true, false);
    SetUserData();
    LightShopDot();
}

void UserData::AddBow(BowType id) {
    if (OwnsBow(id)) return;
    SelfData().GotBows.push_back(id);
    actOnNewBowGot(id);
    SetUserData();
    LightShopDot();
}

bool UserData::BuySkinByCoin(int id, int price) {
    if (!Pay(SelfData().CoinCount, price, actOnCoinChange)) return false;
    const bool isNew = !OwnsSkin(id);
    if (isNew) SelfData().GotSkins.push_back(id);
    // Saved even when the skin was owned, because the price has been taken either way.
    SetUserData();
    if (isNew) actOnNewSkinGot(id);
    // Sent for a repeated purchase too, with isNew false. BuyBowByCoin stays silent in that case.
    actOnSkinGot(id, isNew, true);
    if (isNew) LightShopDot();
    return isNew;
}

bool UserData::BuyBowByCoin(BowType id, int price) {
    if (!Pay(SelfData().CoinCount, price, actOnCoinChange)) return false;
    const bool isNew = !OwnsBow(id);
    if (isNew) SelfData().GotBows.push_back(id);
    SetUserData();
    if (!isNew) return false;
    actOnNewBowGot(id);
    LightShopDot();
    return true;
}

bool UserData::SetCurUseSkinId(int id) {
    // The second call runs only for an owned skin, so a refusal neither saves nor signals.
    return OwnsSkin(id) && SetCurUseSkinIdNoCheckGot(id);
}

bool UserData::SetCurUseSkinIdNoCheckGot(int id) {
    SelfData().CurUserSkinId = id;
    SetUserData();
    actOnNewSkinUseChange(id);
    return true;
}

bool UserData::SetCurUseBow(BowType id) {
    if (!OwnsBow(id)) return false;
    SelfData().CurUserBowType = id;
    SetUserData();
    actOnBowUseChange(id);
    return true;
}

bool UserData::isGameOpen(GameMode gameMode) {
    return std::ranges::count(SelfData().GameOpen, gameMode) > 0;
}

void UserData::SetGameTypeOpen(GameMode gameMode) {
    // Lets a mode be announced and reported once, however often the star total is checked.
    if (isGameOpen(gameMode)) return;
    SelfData().GameOpen.push_back(gameMode);
    actOnNewGameGot(gameMode);
    SetUserData();

    platform::EventAttributes attributes;
    CommonGatherData::SetDefultParam(attributes);
    attributes.emplace_back("GameMode", EnumName(gameMode));
    platform::GameEvents::Event("open_game", attributes);
}

void UserData::CheckNewGameGetByStarAmount(int amountStar) {
    for (const auto& [world, stars] : GameManager::GameLockCfg) {
        // With 30 stars, every entry that needs 30 or fewer is opened, not just the highest.
        if (amountStar >= stars) SetGameTypeOpen(world);
    }
}

void UserData::TestSetGameTypeOpen(GameMode gameMode) {
    // The profile is left untouched, so isGameOpen answers as before.
    actOnNewGameGot(gameMode);
}

}  // namespace varnock::Mavo
