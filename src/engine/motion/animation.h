#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/motion/curve.h"
#include "engine/templates/event.h"

// The data of an `Animator`; content/templates/README.md has an example.
namespace varnock {

/// One property of one object over time.
struct AnimationTrack {
    /// `alpha` is that of the object's CanvasGroup, or else of its graphic. `active` is on above one half.
    enum class Property { x, y, rotation, scale, scaleX, scaleY, alpha, active, sprite };

    Ref<GameObject> object;
    Property property = Property::x;
    /// [time, value] pairs.
    Curve keys;
    bool linear = false;
    /// For `sprite`: the keys' values are indices into this list and hold until the next key. Without keys,
    /// the first sprite shows.
    std::vector<Sprite> sprites;

    void Declare(Settings& settings);
    float Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    Event call;

    void Declare(Settings& settings);
};

/// Tracks that play together, or a blend of other states.
struct AnimationState {
    float length = 0;
    bool loop = false;
    /// The state that follows when this one has played out.
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    /// The parameter that blends `points`: each names a state, and the value at which only that state shows.
    std::string blend;
    std::map<std::string, float> points;

    void Declare(Settings& settings);
};

struct AnimationTransition {
    /// Any state, when empty.
    std::vector<std::string> from;
    std::string to;
    /// The value that each parameter must have; 1 and 0 for true and false.
    std::map<std::string, float> when;
    /// A trigger that must be set, and is used up.
    std::string trigger;
    /// Seconds of cross-fade.
    float fade = 0;

    void Declare(Settings& settings);
};

void ReadSetting(Curve& value, const Node& node, GameObject*);

}  // namespace varnock
