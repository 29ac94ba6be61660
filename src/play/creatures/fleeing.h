#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/game_object.h"

namespace varnock {

class AudioClip;
enum class ChallengeAction;
struct ProjectSetting;

/// A creature that an arrow scares off, once.
class FleeingCreature : public Component {
protected:
    struct Kind {
        /// The tags of what scares it.
        std::vector<std::string_view> fears;
        ChallengeAction report;
        /// Zero for one without an animation.
        float frameTime;
        AudioClip ProjectSetting::*cry;
        float volume;
    };

    explicit FleeingCreature(const Kind& kind) : kind_(kind) {}

    /// `ahead` is -1 when it faces left and 1 when it faces right.
    virtual void MoveOff(float ahead, const Contact& cause) = 0;

private:
    void OnTriggerEnter(const Contact& contact) override;

    const Kind& kind_;
    bool activated_ = false;
};

class BirdController : public FleeingCreature {
public:
    BirdController() : FleeingCreature(KIND) {}

private:
    static const Kind KIND;
    void MoveOff(float ahead, const Contact&) override;
};

class RavenController : public FleeingCreature {
public:
    RavenController() : FleeingCreature(KIND) {}

private:
    static const Kind KIND;
    void MoveOff(float ahead, const Contact&) override;
};

/// Also switches off the collider that scared it.
class CamelController : public FleeingCreature {
public:
    CamelController() : FleeingCreature(KIND) {}

private:
    static const Kind KIND;
    void MoveOff(float ahead, const Contact& cause) override;
};

class FrogController : public FleeingCreature {
public:
    Sprite fallingSprite;

    FrogController() : FleeingCreature(KIND) {}
    void Declare(Settings& settings) override;

private:
    static const Kind KIND;
    void MoveOff(float, const Contact&) override;
};

}  // namespace varnock
