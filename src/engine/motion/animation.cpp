/*
 * Binds the fields of the animation data to their setting names, and turns a list of key pairs
 * into a Curve. An Animator calls Sample with a time that is already wrapped for a looping state,
 * and weighs the result itself.
 */
#include "engine/motion/animation.h"

namespace varnock {

void AnimationTrack::Declare(Settings& settings) {
    settings.Require("object", object);
    settings.Require("property", property);
    settings.Add("keys", keys);
    settings.Add("linear", linear);
    settings.Add("sprites", sprites);
}

float AnimationTrack::Sample(float time) const {
    // Values between two keys mean nothing here: a sprite index going from 1 to 4 would pass
    // through 2 and 3.
    if (property == Property::sprite || property == Property::active) return keys.EvaluateStepped(time);
    return linear ? keys.EvaluateLinear(time) : keys.Evaluate(time);
}

void AnimationEvent::Declare(Settings& settings) {
    settings.Add("time", time);
    settings.Require("call", call);
}

void AnimationState::Declare(Settings& settings) {
    settings.Add("length", length);
    settings.Add("loop", loop);
    settings.Add("next", next);
    settings.Add("tracks", tracks);
    settings.Add("events", events);
    settings.Add("blend", blend);
    settings.Add("points", points);
}

void AnimationTransition::Declare(Settings& settings) {
    settings.Add("from", from);
    settings.Require("to", to);
    settings.Add("when", when);
    settings.Add("trigger", trigger);
    settings.Add("fade", fade);
}

void ReadSetting(Curve& value, const Node& node, GameObject*) {
    std::vector<Vec2> keys;
    // A single number is a constant.
    ReadSetting(keys, node, nullptr);
    // The pairs may come in any order, since the Curve sorts them by time.
    value = Curve(keys);
}

}  // namespace varnock
