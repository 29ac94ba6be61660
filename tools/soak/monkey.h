#pragma once

#include "engine/core/random.h"
#include "tools/driver.h"

namespace varnock {

/// A player who presses everything, at any moment, on a machine that stalls, resizes and loses its clock.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void DoSomething();
    /// Looks for a way to the title screen with every input there is. False when none leads there.
    bool FindWayHome();

private:
    Vec2 AnyPoint();
    Vec2 ButtonOrAnyPoint(const std::string& name);
    /// Quitting would end the run early, so the question is always answered no, by key or by button.
    bool DeclineToQuit();
    void TapAnyButton(int times);
    void PlayWell();
    void UpsetTheMachine();

    Driver& driver_;
    RandomGenerator random_;
};

}  // namespace varnock
