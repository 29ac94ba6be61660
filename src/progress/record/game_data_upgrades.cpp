/*
 * Changes the coin balance, sells the four upgrades and gives their effect. The upgrade purchases
 * all go through BuyUpgrade, which finds the price, takes the coins, raises the level and reports
 * it. Coefficients are looked up by level at each call, so a new level counts from the next read.
 */
#include <algorithm>
#include <array>

#include "framework/constants.h"
#include "framework/saturating.h"
#include "progress/record/game_data.h"
#include "services/analytics/statistics_manager.h"

namespace varnock {
namespace {

// Indexed by the level already owned: going from 0 to 1 costs 200, from 3 to 4 costs 1500.
constexpr std::array<int, MAX_UPGRADE_LEVEL> UPGRADE_PRICES{200, 500, 900, 1500};

using Factors = std::array<float, MAX_UPGRADE_LEVEL + 1>;
constexpr Factors ARMOR_FACTORS{1, 0.94f, 0.88f, 0.82f, 0.76f};
constexpr Factors HEALTH_FACTORS{1, 1.05f, 1.1f, 1.15f, 1.2f};
constexpr Factors RAINBOW_FACTORS{1, 1.1f, 1.2f, 1.3f, 1.4f};

float FactorAt(const Factors& factors, int level) {
    // A level outside the table takes the nearest entry, so 7 reads as 4.
    return factors[std::clamp(level, 0, MAX_UPGRADE_LEVEL)];
}

}  // namespace

void GameData::AddCoins(int amount) {
    // With 50 coins, an amount of -80 gives -30, which is raised to 0.
    data.coins = std::max(AddSaturating(data.coins, amount), 0);
}

void GameData::BuyRessurect(int cost) {
    // Widened before the minus sign, as the lowest int has no positive counterpart. There is no
    // floor at 0 as in AddCoins.
    AddSaturating(data.coins, -std::int64_t{cost});
}

int GameData::PriceAfter(int level) {
    return level < MAX_UPGRADE_LEVEL ? UPGRADE_PRICES[level] : NO_PRICE;
}

void GameData::BuyUpgrade(int& level, std::string_view eventName) {
    const int price = PriceAfter(level);
    // At the top level nothing is charged, raised or reported.
    if (price == NO_PRICE) return;
    AddSaturating(data.coins, -price);
    // The reference points into data, so this raises the stored level, and the sum reported to the
    // hat rules below already includes it.
    Mavo::StatisticsManager::Instance().Report(eventName, ++level);
    ReportHatChallengeAction(HatChallengeAction::buyUpgrade, GetUpgradesPurchased());
}

void GameData::BuyArmorUpgrade() {
    BuyUpgrade(data.upgradeArmor, Constants::EVENT_BUY_ARMOR_UPGRADE);
}

void GameData::BuyAimUpgrade() {
    BuyUpgrade(data.upgradeAim, Constants::EVENT_BUY_AIM_UPGRADE);
}

void GameData::BuyHealthUpgrade() {
    BuyUpgrade(data.upgradeHealth, Constants::EVENT_BUY_HEALTH_UPGRADE);
}

void GameData::BuyRainbowUpgrade() {
    BuyUpgrade(data.upgradeRainbow, Constants::EVENT_BUY_STAR_UPGRADE);
}

int GameData::GetUpgradesPurchased() const {
    return data.upgradeArmor + data.upgradeHealth + data.upgradeAim + data.upgradeRainbow;
}

float GameData::GetArmorCoeff() const {
    return FactorAt(ARMOR_FACTORS, data.upgradeArmor);
}

float GameData::GetHealthCoeff() const {
    return FactorAt(HEALTH_FACTORS, data.upgradeHealth);
}

float GameData::GetRainbowUpgradeCoeff() const {
    return FactorAt(RAINBOW_FACTORS, data.upgradeRainbow);
}

bool GameData::HasUpgradeToUnlock() const {
    // Prices rise with the level, so the lowest upgrade is the cheapest.
    const int price =
        PriceAfter(std::min({data.upgradeArmor, data.upgradeHealth, data.upgradeAim, data.upgradeRainbow}));
    // NO_PRICE is -1, so without the first test a balance of 0 would pass once all four upgrades
    // are at the top.
    return price != NO_PRICE && data.coins >= price;
}

}  // namespace varnock
