/*
 * Keeps keys sorted by time, and finds the two around a given time by binary search to interpolate
 * between them. Without keys every evaluation gives 0.
 */
#include "engine/motion/curve.h"

#include <algorithm>

namespace varnock {
namespace {

float TimeOf(const Vec2& key) {
    return key.x;
}

}  // namespace

Curve::Curve(const std::vector<Vec2>& keys) {
    for (const Vec2 key : keys) AddKey(key.x, key.y);
}

void Curve::AddKey(float time, float value) {
    // A key goes after those of equal time, so the last one added rules from that moment on.
    keys_.insert(std::ranges::upper_bound(keys_, time, {}, TimeOf), {time, value});
}

float Curve::Evaluate(float time) const {
    return Interpolate(time, true);
}

float Curve::EvaluateLinear(float time) const {
    return Interpolate(time, false);
}

float Curve::EvaluateStepped(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, TimeOf);
    return (next == keys_.begin() ? next : next - 1)->y;
}

float Curve::Slope(std::size_t key) const {
    if (key == 0 || key + 1 == keys_.size()) return 0;
    const Vec2 in = keys_[key] - keys_[key - 1];
    const Vec2 out = keys_[key + 1] - keys_[key];
    // Peaks and level stretches are flat; for a level stretch the mean below would divide by 0.
    if (in.y * out.y <= 0 || in.x == 0 || out.x == 0) return 0;
    // The harmonic mean keeps the curve between its keys.
    return 2 / (in.x / in.y + out.x / out.y);
}

float Curve::Interpolate(float time, bool smooth) const {
    if (keys_.empty()) return 0;
    const std::size_t next = std::ranges::upper_bound(keys_, time, {}, TimeOf) - keys_.begin();
    if (next == 0) return keys_.front().y;
    if (next == keys_.size()) return keys_.back().y;

    const Vec2 from = keys_[next - 1];
    const Vec2 to = keys_[next];
    const float span = to.x - from.x;
    // Here `from.x` <= `time` < `to.x`, so the span is never 0.
    const float t = (time - from.x) / span;
    if (!smooth) return glm::mix(from.y, to.y, t);
    // With both slopes 0 only the first term is left: a quarter of the way from 0 to 10 gives
    // 1.5625.
    return glm::mix(from.y, to.y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * Slope(next - 1) - t * Slope(next));
}

}  // namespace varnock
