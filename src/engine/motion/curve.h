#pragma once

#include <vector>

#include "engine/core/math.h"

namespace varnock {

/// A value over time through keys. It is cubic, flat at both ends and at every peak, so it never overshoots a
/// key, and it holds the end values outside the keys.
class Curve {
public:
    Curve() = default;
    /// Each key is (time, value).
    explicit Curve(const std::vector<Vec2>& keys);

    void AddKey(float time, float value);
    float Evaluate(float time) const;
    /// With straight lines between the keys instead.
    float EvaluateLinear(float time) const;
    /// Holding each key's value until the next.
    float EvaluateStepped(float time) const;

private:
    float Interpolate(float time, bool smooth) const;
    float Slope(std::size_t key) const;

    std::vector<Vec2> keys_;
};

}  // namespace varnock
