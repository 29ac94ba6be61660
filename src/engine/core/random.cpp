/*
 * Makes repeatable pseudo-random numbers from a 64-bit state. A hidden generator hands seeds to
 * default-constructed ones, so their numbers depend on the order in which they are made.
 */
#include "engine/core/random.h"

namespace varnock {
namespace {

RandomGenerator& Seeds() {
    static RandomGenerator seeds(0);
    return seeds;
}

}  // namespace

RandomGenerator::RandomGenerator() : state_(Seeds().Next()) {}

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, because a range such as -2000000000 to 2000000000 overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    constexpr int FLOAT_BITS = 24;
    return static_cast<float>(Next() >> (64 - FLOAT_BITS)) / ((1 << FLOAT_BITS) - 1);
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(1);
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    Seeds() = RandomGenerator(seed);
    // Must follow the line above: the default constructor draws its seed from Seeds().
    Shared() = RandomGenerator();
}

}  // namespace varnock
