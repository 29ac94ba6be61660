#pragma once

#include "engine/scene/game_object.h"

namespace varnock {

/// Shakes its object from the moment it is enabled, and puts it back afterwards.
class ShakeCamera : public Component {
public:
    Vec3 positionShake{};
    /// Degrees. The field is flat, so only z turns anything.
    Vec3 angleShake{};
    float cycleTime = 0.2f;
    int cycleCount = 6;
    /// Keeps the strength up instead of letting it die down.
    bool fixShake = false;
    bool unscaleTime = false;
    /// Swings to both sides in each cycle.
    bool bothDir = true;
    /// When above 0, it replaces `cycleCount` at each start.
    float fCycleCount = 0;
    bool autoDisable = true;

    void Declare(Settings& settings) override;
    void Validate() const override;

    void Restart();

private:
    void OnEnable() override;
    void OnDisable() override { PutBack(); }
    void LateUpdate() override;
    void Rewind();
    void PutBack();

    float currentTime_ = 0;
    int curCycle_ = 0;
    Vec3 startPosition_{};
    float startAngle_ = 0;
};

}  // namespace varnock
