#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/calendar.h"

namespace varnock::Time {
namespace {

constexpr int MAX_STEPS_PER_FRAME = 5;
// Without it, rounding would now and then put off a step that is due exactly at the frame.
constexpr double STEP_TOLERANCE = 1e-6;

float delta = 0;
float realDelta = 0;
double now = 0;
double realNow = 0;
double stepTime = 0;
bool inStep = false;
std::int64_t frame = 0;

}  // namespace

float Delta() {
    return inStep ? FIXED_DELTA : delta;
}

float RealDelta() {
    return realDelta;
}

double Now() {
    return inStep ? stepTime : now;
}

double RealNow() {
    return realNow;
}

std::int64_t Frame() {
    return frame;
}

void BeginFrame(float seconds) {
    ++frame;
    realDelta = seconds;
    realNow += seconds;
    Calendar::Advance(std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds)));

    // After a long stall the game slows down rather than jumping, so timers stay in step with physics.
    delta = std::min(seconds * scale, MAX_STEPS_PER_FRAME * FIXED_DELTA);
    now += delta;
}

bool NextStep() {
    inStep = stepTime + FIXED_DELTA <= now + STEP_TOLERANCE;
    if (inStep) stepTime += FIXED_DELTA;
    return inStep;
}

float StepFraction() {
    return std::clamp(static_cast<float>(now - stepTime) / FIXED_DELTA, 0.0f, 1.0f);
}

}  // namespace varnock::Time
