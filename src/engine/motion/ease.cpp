#include "engine/motion/ease.h"

#include <array>

#include "engine/core/math.h"

namespace varnock {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;

float BounceIn(float t) {
    // Four parabolas of one steepness, each half as wide as the one before.
    constexpr float SPAN = 2.75f;
    const float x = (1 - t) * SPAN;
    if (x < 1) return 1 - x * x;
    if (x < 2) return 0.25f - (x - 1.5f) * (x - 1.5f);
    if (x < 2.5f) return 0.0625f - (x - 2.25f) * (x - 2.25f);
    return 0.015625f - (x - 2.625f) * (x - 2.625f);
}

/// The "in" form of each family, in the enumeration's order. The other two forms are its reflections.
constexpr std::array<float (*)(float), 10> EASE_IN = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    const int index = static_cast<int>(ease) - 1;
    const auto in = EASE_IN[index / 3];
    if (index % 3 == 0) return in(time);
    if (index % 3 == 1) return 1 - in(1 - time);
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace varnock
