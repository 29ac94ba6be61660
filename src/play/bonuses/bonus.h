#pragma once

#include <initializer_list>

#include "engine/draw/sprite_renderer.h"

namespace varnock {

/// A pick-up that an arrow takes by flying through it, once.
class BonusControllerBase : public Component {
public:
    bool activated = false;

    /// The bonus was taken: it swells, fades and goes.
    virtual void activate();

protected:
    /// When this is an arrow's shaft taking the bonus, tells the arrow that it has hit and answers true.
    bool IsTakenBy(const Contact& contact) const;
};

class CoinController : public BonusControllerBase {
public:
    /// Seconds for one pulse of a glow.
    static constexpr float time = 2.6f;

    Ref<SpriteRenderer> glow1;
    Ref<SpriteRenderer> glow2;
    Ref<SpriteRenderer> coin;
    bool isRainbow = false;

    void Declare(Settings& settings) override;
    void activate() override;
    void RunWave(Ref<SpriteRenderer> glow, float delay);

private:
    void Start() override;
    void OnTriggerEnter(const Contact& contact) override;
};

/// Moves the archer to where it hangs.
class BonusMoveBowController : public BonusControllerBase {
private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// A bonus that fires free arrows the way it faces, and may spin.
class BonusDanamiciBase : public BonusControllerBase {
public:
    bool isRotate = false;
    bool isClockwise = true;
    /// The arrows' speed, in hundreds of units a second.
    int velocityMultiply = 12;

    void Declare(Settings& settings) override;

protected:
    /// Degrees from the way it faces, one for each arrow.
    explicit BonusDanamiciBase(std::vector<float> directions) : directions_(std::move(directions)) {}

private:
    void Start() override;
    void OnTriggerEnter(const Contact& contact) override;

    std::vector<float> directions_;
};

struct BonusBowController : BonusDanamiciBase {
    BonusBowController() : BonusDanamiciBase({0}) {}
};

struct BonusTwoBowController : BonusDanamiciBase {
    BonusTwoBowController() : BonusDanamiciBase({0, 180}) {}
};

struct BonusThreeBowController : BonusDanamiciBase {
    BonusThreeBowController() : BonusDanamiciBase({0, 120, -120}) {}
};

}  // namespace varnock
