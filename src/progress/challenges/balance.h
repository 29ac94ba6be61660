#pragma once

#include <string>
#include <vector>

namespace varnock {

/// Deals out the levels of challenge runs: all those of a tier, in a shuffled order, before any comes again.
class Balance {
public:
    /// The resource paths of one tier's level templates.
    using Tier = std::vector<std::string>;

    /// Shuffles each tier anew. The places reached in them are kept.
    static void Init(std::vector<Tier> tiers);
    /// The next level of the round's tier, or of the last tier before it that has levels. When there is none,
    /// that is logged as an error and the path is empty.
    static std::string GetLevelObjectByRound(int round);
    static int CalcTierByRound(int round) { return round; }
    /// Warns of each level that a tier lists twice.
    static void CheckDuplicates();

private:
    static inline std::vector<Tier> tiers_;
    static inline std::vector<std::vector<int>> levelsSequence;
    static inline std::vector<std::size_t> levelIterators;
};

}  // namespace varnock
