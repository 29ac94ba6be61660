#pragma once

#include "screens/transitions/shade_states.h"

// The white fades into and out of a challenge run.

namespace varnock {

inline constexpr float CHALLENGE_TRANSITION_TIME = 0.4f;

/// Replaces all screens by a run of one challenge.
class ChallengeToPlayStateTransitionState : public CoveringState {
public:
    ChallengeToPlayStateTransitionState() : CoveringState(CHALLENGE_TRANSITION_TIME) {}

    void SetData(int number, bool forAds);

private:
    void OnEndShow() override;

    int number_ = 0;
    bool forAds_ = false;
};

/// Ends a run on the challenge grid, with the popup that suits how it went.
class PlayToChallengeTransitionState : public CoveringState {
public:
    PlayToChallengeTransitionState() : CoveringState(CHALLENGE_TRANSITION_TIME) {}

    void SetData(int number, bool completed, bool forAds);

private:
    void OnEndShow() override;
    void ShowPopup() const;

    int number_ = 0;
    bool completed_ = false;
    bool forAds_ = false;
};

}  // namespace varnock
