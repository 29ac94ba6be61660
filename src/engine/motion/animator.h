#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/motion/animation.h"

namespace varnock {

/// Plays named states that move the objects of a template, and changes state by parameters and triggers. A
/// property that the playing states leave alone returns to its value in the template. Each time the animator
/// is enabled it begins at `start`, unless `Play` was called in the meantime.
class Animator : public Component {
public:
    std::string start;
    std::map<std::string, float> parameters;
    std::map<std::string, AnimationState> states;
    std::vector<AnimationTransition> transitions;

    void Declare(Settings& settings) override;
    void Validate() const override;

    /// Starts a state from its beginning. An unknown state or parameter is logged as an error.
    void Play(const std::string& state);

    void SetFloat(const std::string& parameter, float value);
    void SetInteger(const std::string& parameter, int value) {
        SetFloat(parameter, static_cast<float>(value));
    }
    void SetBool(const std::string& parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }

    /// The frame loop's call, after the tweens.
    static void AdvanceAll();

private:
    struct Playback {
        std::string state;
        float time = 0;
        bool fresh = true;
    };

    /// One property of one object, and this frame's weighted sum for it.
    struct Channel {
        Ref<GameObject> object;
        AnimationTrack::Property property;
        float rest = 0;
        Sprite restSprite;
        float sum = 0;
        float weight = 0;
        Sprite sprite;
        bool wasDriven = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void TakeTransition();
    void Enter(const std::string& state, float fade);
    void RaiseEvents(const AnimationState& state, float from, float to);
    void Accumulate(const AnimationState& state, float time, float weight);
    Channel& ChannelOf(const AnimationTrack& track);
    void Apply();

    Playback current_;
    Playback previous_;
    float fade_ = 0;
    std::set<std::string> triggers_;
    std::vector<Channel> channels_;
};

}  // namespace varnock
