#pragma once

#include <array>
#include <memory>

#include "progress/challenges/challenge_base.h"

namespace varnock {

/// The table of challenges. Each object has fresh rules of its own, described in the language in use.
class Challenges {
public:
    static constexpr int COUNT = 64;

    Challenges();

    /// By challenge number, from 0. A run moves its rule out.
    std::array<std::unique_ptr<ChallengeBase>, COUNT> all;
};

}  // namespace varnock
