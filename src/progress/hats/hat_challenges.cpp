/*
 * Builds the fixed table that pairs each hat number with the rule that wins it. The position in
 * the list is the hat number, and saved hats are stored by number, so moving or inserting an entry
 * would give existing hats other rules.
 */
#include "progress/hats/hat_challenges.h"

#include "progress/hats/hat_rules.h"

namespace varnock {

using std::make_unique;

// The leading nullptr keeps index and hat number equal: index 5 asks for 10 resurrections, index
// 21 for 64 challenges. A list shorter than COUNT would still compile and leave null rules at its
// end.
HatChallenges::HatChallenges()
    : all{
          nullptr,
          make_unique<CharacterChallengePlayEndlessMode>(5),
          make_unique<HatChallengeCompleteChallenge>(1),
          make_unique<HatChallengeCompleteChallenge>(5),
          make_unique<HatChallengeComeTomorrow>(),
          make_unique<HatChallengeResurrect>(10),  // 5
          make_unique<HatChallengeSkins>(3),
          make_unique<HatChallengePlayChallenge>(100),
          make_unique<HatChallengeScore>(20),
          make_unique<HatChallengeCome3Days>(),
          make_unique<HatChallengePlayChallenge>(10),  // 10
          make_unique<HatChallengeCompleteChallenge>(20),
          make_unique<HatChallengeScore>(30),
          make_unique<HatChallengeUpgrades>(3),
          make_unique<CharacterChallengePlayEndlessMode>(70),
          make_unique<HatChallengeResurrect>(30),  // 15
          make_unique<HatChallengeCompleteChallenge>(30),
          make_unique<HatChallengeUpgrades>(9),
          make_unique<HatChallengeSkins>(10),
          make_unique<HatChallengeCome7Days>(),
          make_unique<HatChallengeScore>(100),  // 20
          make_unique<HatChallengeCompleteChallenge>(64),
      } {}

}  // namespace varnock
