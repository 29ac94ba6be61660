#pragma once

#include "engine/draw/text.h"
#include "screens/common/carousel_state.h"

namespace varnock {

/// Every hat on a dummy's head, with what it takes to earn those that are locked.
class SelectHatState : public CarouselState {
public:
    /// How many are unlocked.
    Ref<Text> progress;
    Ref<Text> challengeDescription;
    Ref<Text> challengeProgress;

    SelectHatState();

    void Declare(Settings& settings) override;
    void Init() override;

private:
    void ShowHats();
    void AddHat(int number);
    void DescribeHat();
    void ShowLock(bool locked) override;
    void Wear(int icon) override;
};

}  // namespace varnock
