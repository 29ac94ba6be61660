#pragma once

#include <cstdint>

namespace varnock {

/// A small generator that gives the same numbers with every compiler and library.
class RandomGenerator {
public:
    /// Takes its seed from the engine, so a run with the same seed repeats.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint64_t state_;
};

/// The generator that the game shares. Main thread only.
namespace Random {

/// Restarts the shared generator and the seeds of all generators made from now on.
void Seed(std::uint64_t seed);
RandomGenerator& Shared();

inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline float Value() {
    return Shared().Value();
}

}  // namespace Random
}  // namespace varnock
