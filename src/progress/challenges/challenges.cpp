#include "progress/challenges/challenges.h"

#include "progress/challenges/challenge_rules.h"

namespace varnock {

using std::make_unique;

// Saved progress refers to challenges by their place here. The comments give the numbers that players see.
Challenges::Challenges()
    : all{
          make_unique<ChallengeCollectStars>(6),  // 1
          make_unique<ChallengeBirds>(5),
          make_unique<ChallengeDoubleSaves>(2),
          make_unique<ChallengeScoreArrowsLimited>(5, 7),
          make_unique<ChallengeDucks>(2),
          make_unique<ChallengeLevelsImmortalLimitedTime>(4, 20),
          make_unique<ChallengeLevelsFastDie>(4),
          make_unique<ChallengeBottles>(3),
          make_unique<ChallengeFrogs>(2),  // 9
          make_unique<ChallengeLevelsAllStars>(5),
          make_unique<ChallengeDoubleSaves>(3),
          make_unique<ChallengeScoreLimitedTime>(5, 13),
          make_unique<ChallengeScoreArrowsLimited>(7, 9),
          make_unique<ChallengeStarsNoInjure>(17),
          make_unique<ChallengeScoreNoInjure>(10),
          make_unique<ChallengeLevelsImmortalLimitedTime>(4, 16),
          make_unique<ChallengeLevelsFastDie>(6),  // 17
          make_unique<ChallengeCollectStars>(10),
          make_unique<ChallengeTrippleSaves>(2),
          make_unique<ChallengeScoreArrowsLimited>(10, 15),
          make_unique<ChallengeBirds>(10),
          make_unique<ChallengeLevelsImmortalLimitedTime>(3, 12),
          make_unique<ChallengeScore>(15),
          make_unique<ChallengeLevelsFastDie>(8),
          make_unique<ChallengeDucks>(3),  // 25
          make_unique<ChallengeLevelsAllStars>(7),
          make_unique<ChallengeScoreLimitedTime>(10, 20),
          make_unique<ChallengeScoreNoInjure>(20),
          make_unique<ChallengeLevelsImmortalLimitedTime>(5, 20),
          make_unique<ChallengeLevelsFastDie>(10),
          make_unique<ChallengeDoubleSaves>(4),
          make_unique<ChallengeFrogs>(3),
          make_unique<ChallengeScoreArrowsLimited>(15, 15),  // 33
          make_unique<ChallengeStarsNoInjure>(26),
          make_unique<ChallengeLevelsImmortalLimitedTime>(6, 24),
          make_unique<ChallengeTrippleSaves>(3),
          make_unique<ChallengeQuatroSaves>(2),
          make_unique<ChallengeDucks>(5),
          make_unique<ChallengeBirds>(15),
          make_unique<ChallengeScore>(30),
          make_unique<ChallengeLevelsFastDie>(13),  // 41
          make_unique<ChallengeCollectStars>(35),
          make_unique<ChallengeFrogs>(5),
          make_unique<ChallengeBottles>(10),
          make_unique<ChallengeScoreArrowsLimited>(20, 15),
          make_unique<ChallengeScoreLimitedTime>(15, 20),
          make_unique<ChallengeScoreNoInjure>(30),
          make_unique<ChallengeStarsNoInjure>(35),
          make_unique<ChallengeLevelsAllStars>(9),  // 49
          make_unique<ChallengeLevelsImmortalLimitedTime>(8, 30),
          make_unique<ChallengeDoubleSaves>(6),
          make_unique<ChallengeBirds>(25),
          make_unique<ChallengeScoreNoInjure>(40),
          make_unique<ChallengeLevelsImmortalLimitedTime>(8, 30),
          make_unique<ChallengeTrippleSaves>(3),
          make_unique<ChallengeQuatroSaves>(2),
          make_unique<ChallengeBottles>(16),  // 57
          make_unique<ChallengeBirds>(35),
          make_unique<ChallengeScoreArrowsLimited>(30, 20),
          make_unique<ChallengeScoreLimitedTime>(20, 27),
          make_unique<ChallengeStarsNoInjure>(40),
          make_unique<ChallengeLevelsFastDie>(17),
          make_unique<ChallengeScore>(50),
          make_unique<ChallengeCollectStars>(55),
      } {}

}  // namespace varnock
