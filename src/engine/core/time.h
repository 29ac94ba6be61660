#pragma once

#include <cstdint>

/// The frame clock, in seconds. Game time is real time multiplied by `scale`.
namespace varnock::Time {

/// The length of a physics step.
inline constexpr float FIXED_DELTA = 0.02f;

inline float scale = 1;

/// Game time since the previous frame; FIXED_DELTA during a physics step.
float Delta();
float RealDelta();
/// Game time since the start; the step's time during a physics step.
double Now();
double RealNow();
std::int64_t Frame();

// For the frame loop.
void BeginFrame(float realDelta);
/// Enters the next physics step that is due, or returns to the frame's time and answers false.
bool NextStep();
/// How far the frame is into the next physics step, from 0 to 1.
float StepFraction();

}  // namespace varnock::Time
