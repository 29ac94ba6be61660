#pragma once

#include "engine/scene/game_object.h"

namespace varnock {

/// A balloon of the reward level. It drifts up, pays when an arrow pops it, and the last one to go ends the
/// level. Its children are its looks, for one coin and more.
class RewardBalloonCtrl : public Component {
public:
    /// The balloons that are up, in whatever level.
    static inline int amountBalloonCount = 0;

    int coinCount = 1;

    void Validate() const override;
    void CheckOutOfArea();

private:
    void Start() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnDestroy() override;
    /// Popped or flown off, as opposed to being removed with its level.
    void Leave();

    bool counted_ = false;
};

}  // namespace varnock
