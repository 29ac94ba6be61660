#pragma once

#include <vector>

#include "engine/draw/sprite_renderer.h"

namespace varnock {

/// Flips its object's sprite through a list of frames. A frame outside the list counts as the nearest one.
class ZoFrameAnimation : public Component {
public:
    std::vector<Sprite> frames;
    float frameTime = 0.05f;
    /// Goes on at frame 0 after the stop frame, instead of pausing.
    bool loop = false;
    bool paused = false;
    int currentFrame = 0;
    bool randomFrame = false;

    void Declare(Settings& settings) override;
    void Validate() const override;

    void Play() { paused = false; }
    void Stop();
    void GotoAndStop(int frame);
    void GotoAndPlay(int frame) { GotoAndPlay(frame, LastFrame()); }
    void GotoAndPlay(int frame, int stopFrame);
    void SetFrame();
    void NextFrame();
    int LastFrame() const { return static_cast<int>(frames.size()) - 1; }

private:
    // Not `Start`, which would undo what its owner asked of it in the frame it was made.
    void Awake() override;
    void Update() override;

    float liveTime_ = 0;
    int stopFrame_ = 0;
};

}  // namespace varnock
