/*
 * Shows one sprite of a list at a time and moves on as time adds up. Update calls NextFrame at
 * most once per tick, NextFrame steps, wraps or pauses, and SetFrame is where the index is clamped
 * and the sprite written.
 */
#include "framework/ui/zo_frame_animation.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/templates/settings.h"

namespace varnock {

void ZoFrameAnimation::Declare(Settings& settings) {
    settings.Require("frames", frames);
    settings.Add("frameTime", frameTime);
    settings.Add("loop", loop);
    settings.Add("paused", paused);
    settings.Add("currentFrame", currentFrame);
    settings.Add("randomFrame", randomFrame);
}

void ZoFrameAnimation::Validate() const {
    if (frames.empty()) throw ContentError("a frame animation needs frames");
    if (!Object().GetComponent<SpriteRenderer>())
        throw ContentError("a frame animation needs a SpriteRenderer");
}

void ZoFrameAnimation::Awake() {
    stopFrame_ = LastFrame();
    if (randomFrame) currentFrame = Random::Range(0, LastFrame());
    // One that waits to be switched on leaves the resting picture alone.
    if (IsEnabled()) SetFrame();
}

void ZoFrameAnimation::Update() {
    if (paused) return;
    liveTime_ += Time::Delta();
    if (liveTime_ < frameTime) return;
    // The remainder is kept so that the pace holds on average: a tick of 0.06 against 0.05 leaves
    // 0.01 for the next frame.
    liveTime_ -= frameTime;
    NextFrame();
}

void ZoFrameAnimation::Stop() {
    liveTime_ = 0;
    paused = true;
}

void ZoFrameAnimation::GotoAndStop(int frame) {
    currentFrame = frame;
    SetFrame();
    Stop();
}

void ZoFrameAnimation::GotoAndPlay(int frame, int stopFrame) {
    currentFrame = frame;
    // With 4 frames and a stop frame of 9, SetFrame would hold the index at 3, so NextFrame would
    // never reach the stop and neither loop nor pause.
    stopFrame_ = std::min(stopFrame, LastFrame());
    paused = false;
    SetFrame();
}

void ZoFrameAnimation::SetFrame() {
    // Without frames LastFrame is -1, and std::clamp must not get an upper bound below its lower
    // one.
    if (frames.empty()) return;
    currentFrame = std::clamp(currentFrame, 0, LastFrame());
    Object().GetComponent<SpriteRenderer>()->sprite = frames[currentFrame];
}

void ZoFrameAnimation::NextFrame() {
    if (currentFrame < stopFrame_) {
        ++currentFrame;
    } else if (loop) {
        currentFrame = 0;
    } else {
        Stop();
    }
    SetFrame();
}

}  // namespace varnock
