/*
 * Picks a milestone's prize and gives it to the profile: five signs pay coins, while other counts
 * try for an archer, then a bow, then fall back to coins.
 */
#include "progress/sign_in/milestone_reward.h"

#include "engine/core/random.h"
#include "framework/extensions/collections.h"
#include "framework/utils_method.h"
#include "screens/bow_shop/shop_cfg_scriptable.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

constexpr int COIN_MILESTONE = 5;
constexpr int COIN_MILESTONE_UNIT = 50;
constexpr int CONSOLATION_UNIT = 100;
constexpr int ARCHER_WEIGHT = 40;

/// Draws again while the result is owned, `tries` times at most.
int DrawUnowned(std::size_t tries, auto owns, auto draw) {
    // The loop tests 0 before drawing, so a draw takes place only if id 0 counts as owned. When
    // the tries run out, the last draw is returned even if it is owned.
    int id = 0;
    for (; tries > 0 && owns(id); --tries) id = draw();
    return id;
}

void PayCoins(int totalDay, int unit) {
    // The upper bound is exclusive: five signs give 5 to 9 times 50, so 250 to 450 coins.
    Mavo::UserData::Instance().AddCoins(Random::Range(totalDay, 2 * totalDay) * unit, true, true);
}

}  // namespace

void PayMilestoneReward(int totalDay) {
    if (totalDay == COIN_MILESTONE) return PayCoins(totalDay, COIN_MILESTONE_UNIT);

    Mavo::UserData& profile = Mavo::UserData::Instance();
    const auto& archers = ShopCfgSCriptable::Get().CharacterCfg;
    const auto& bows = ShopCfgSCriptable::Get().ArrowCfg;
    // Comparing the sizes ensures that something is left to win before drawing.
    if (UtilsMethod::GetRandomBoolWithWeigth(ARCHER_WEIGHT) &&
        archers.size() > profile.SelfData().GotSkins.size()) {
        const auto owns = [&](int id) { return profile.OwnsSkin(id); };
        const auto draw = [&] { return Extensions_Array::GetRandomItemInList(archers).CharacterID; };
        profile.AddSkin(DrawUnowned(archers.size(), owns, draw));
    } else if (bows.size() > profile.SelfData().GotBows.size()) {
        const auto owns = [&](int id) { return profile.OwnsBow(static_cast<BowType>(id)); };
        const auto draw = [] { return UtilsMethod::GetPeakFallRandom(1, static_cast<int>(BowType::bow_11)); };
        profile.AddBow(static_cast<BowType>(DrawUnowned(bows.size(), owns, draw)));
    } else {
        PayCoins(totalDay, CONSOLATION_UNIT);
    }
}

}  // namespace varnock
