#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <numbers>

namespace varnock {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline const Color WHITE{1, 1, 1, 1};

/// The direction of a vector in degrees, counter-clockwise from the x axis.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// The unit vector that points at an angle in degrees.
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

inline Vec2 Rotated(Vec2 vector, float degrees) {
    if (degrees == 0) return vector;
    const Vec2 axis = DirectionOf(degrees);
    return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x};
}

/// The shortest signed turn from one angle to another, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// The same angle from 0 up to 360 degrees.
inline float WrapAngle(float degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

/// The vector at length 1; zero stays zero.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

/// An axis-aligned box.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace varnock
