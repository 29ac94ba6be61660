/*
 * Deals level paths from shuffled tiers. Init stores the tiers and one shuffled index order for
 * each, and GetLevelObjectByRound then steps a saved place through that order. All state is
 * static, so every caller shares the same places.
 */
#include "progress/challenges/balance.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "framework/constants.h"
#include "framework/extensions/collections.h"

namespace varnock {

void Balance::Init(std::vector<Tier> tiers) {
    tiers_ = std::move(tiers);
    // The list of places only grows, so calling Init again, even with fewer tiers, loses none of
    // them. New places start at 0.
    levelIterators.resize(std::max(levelIterators.size(), tiers_.size()));
    levelsSequence.clear();
    for (const Tier& tier : tiers_) {
        std::vector<int> order(tier.size());
        std::iota(order.begin(), order.end(), 0);
        Extensions_List::Shuffle(order);
        levelsSequence.push_back(std::move(order));
    }
    if (Constants::DEBUG_MODE) CheckDuplicates();
}

std::string Balance::GetLevelObjectByRound(int round) {
    // With five tiers, round 9 is held to tier 4 and a negative round to tier 0. With no tiers
    // this gives -1, which skips the loop and ends in the error below.
    int tier = std::min(std::max(CalcTierByRound(round), 0), static_cast<int>(tiers_.size()) - 1);
    while (tier >= 0 && tiers_[tier].empty()) --tier;
    if (tier < 0) {
        Log::Error("there are no challenge levels for round {}", round);
        return "";
    }
    std::size_t& place = levelIterators[tier];
    // The place moves before it is read, so a new tier of three deals places 1, 2, 0. The
    // remainder also brings a kept place back into range when the new tier is shorter.
    place = (place + 1) % tiers_[tier].size();
    return tiers_[tier][levelsSequence[tier][place]];
}

void Balance::CheckDuplicates() {
    for (std::size_t tier = 0; tier < tiers_.size(); ++tier) {
        const Tier& levels = tiers_[tier];
        for (std::size_t a = 0; a < levels.size(); ++a) {
            for (std::size_t b = a + 1; b < levels.size(); ++b) {
                if (levels[a] == levels[b])
                    Log::Warning("Duplicated levels. [{0}-{1}] and [{0}-{2}]", tier, a, b);
            }
        }
    }
}

}  // namespace varnock
