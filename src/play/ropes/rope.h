#pragma once

#include <vector>

#include "engine/physics/joint.h"

namespace varnock {

/// A rope laid out in a level, whose segments are its object's children. Arrows do not cut it; it fades when
/// something that it is tied to is gone.
class Rope : public Component {
public:
    bool isDisappearWhenConnectDestory = true;
    /// Fades only the segments from `disConnectIdx` on.
    bool isJustDisapperSecondHalf = true;
    int disConnectIdx = 0;

    void Declare(Settings& settings) override;

    /// Parts the rope at that segment.
    void SetSegmentDisable(GameObject& segment);
    /// After a fade that is not `whole`, another can follow.
    void FadeOutRope(bool whole);

private:
    void Awake() override;
    void Update() override;
    void SetAlpha(float alpha);

    std::vector<Ref<GameObject>> ropeSegments_;
    /// The joints that tie it to other things.
    std::vector<Ref<HingeJoint2D>> objectAnchors_;
    bool fadingOutRope_ = false;
};

/// Turns the motors on and below its object the other way when the level is mirrored.
class HingjoinInMirror : public Component {
private:
    void Start() override;
};

/// Logs what touches a segment, for finding out why a rope was or was not cut.
class RopeSegment : public Component {
private:
    void Awake() override;
    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace varnock
