#pragma once

#include <array>
#include <memory>

#include "engine/core/singleton.h"
#include "progress/hats/hat_challenge_base.h"

namespace varnock {

/// The table of hat rules.
class HatChallenges : public Singleton<HatChallenges> {
public:
    static constexpr int COUNT = 22;

    HatChallenges();

    /// By hat number. Hat 0 is everybody's and has no rule.
    const std::array<std::unique_ptr<HatChallengeBase>, COUNT> all;
};

}  // namespace varnock
