/*
 * Swings an object around its resting pose on a sine wave for a set number of cycles. OnEnable()
 * records the pose, LateUpdate() offsets the object from it, and PutBack() restores it at the last
 * cycle and on disabling. The offset is always taken from the recorded pose, so it does not build
 * up.
 */
#include "play/camera/shake_camera.h"

#include "engine/core/time.h"
#include "engine/templates/settings.h"

namespace varnock {

void ShakeCamera::Declare(Settings& settings) {
    settings.Add("positionShake", positionShake);
    settings.Add("angleShake", angleShake);
    settings.Add("cycleTime", cycleTime);
    settings.Add("cycleCount", cycleCount);
    settings.Add("fixShake", fixShake);
    settings.Add("unscaleTime", unscaleTime);
    settings.Add("bothDir", bothDir);
    settings.Add("fCycleCount", fCycleCount);
    settings.Add("autoDisable", autoDisable);
    settings.Operation("Restart", this, &ShakeCamera::Restart);
}

void ShakeCamera::Validate() const {
    // At zero or below, the loop in LateUpdate() that takes off whole cycles would never end.
    if (cycleTime <= 0) throw ContentError("a shake's cycleTime must be positive");
}

void ShakeCamera::Restart() {
    // Enabling records the pose afresh. A shake already running keeps its recorded pose, because
    // the object may be off its place at this moment.
    if (!IsEnabled()) return SetEnabled(true);
    Rewind();
    PutBack();
}

void ShakeCamera::OnEnable() {
    startPosition_ = Object().LocalPosition();
    startAngle_ = Object().LocalRotation();
    Rewind();
}

void ShakeCamera::Rewind() {
    currentTime_ = 0;
    curCycle_ = 0;
    // Rounds to the nearest whole number, halves upward: 2.5 gives 3 cycles, and 0.3 gives none.
    if (fCycleCount > 0) cycleCount = static_cast<int>(std::lround(fCycleCount));
}

void ShakeCamera::PutBack() {
    Object().SetLocalPosition(startPosition_);
    Object().SetLocalRotation(startAngle_);
}

void ShakeCamera::LateUpdate() {
    // Reached the frame after the last cycle, or at once with no cycles, which also keeps zero out
    // of the division below. Without autoDisable the component stays enabled and idle until
    // Restart().
    if (curCycle_ >= cycleCount) return SetEnabled(!autoDisable);

    currentTime_ += unscaleTime ? Time::RealDelta() : Time::Delta();
    // A long frame may span several cycles: 0.5 s at a cycleTime of 0.2 counts two and leaves 0.1.
    while (currentTime_ >= cycleTime) {
        currentTime_ -= cycleTime;
        if (++curCycle_ >= cycleCount) return PutBack();
    }
    // With 6 cycles the strength falls in steps: 1 in the first, 0.5 in the fourth, a sixth in the
    // last.
    const float strength = fixShake ? 1 : static_cast<float>(cycleCount - curCycle_) / cycleCount;
    // With bothDir the wave peaks at a quarter of the cycle and dips at three quarters; otherwise
    // it peaks once at half and stays on one side.
    const float swing = strength * std::sin(currentTime_ * (bothDir ? 2 * PI : PI) / cycleTime);
    if (positionShake != Vec3(0)) Object().SetLocalPosition(startPosition_ + positionShake * swing);
    if (angleShake != Vec3(0)) Object().SetLocalRotation(startAngle_ + angleShake.z * swing);
}

}  // namespace varnock
