/*
 * Plays states by summing weighted track values into one channel for each object and property,
 * then writing the channels out. Each frame AdvanceAll takes the active animators through the same
 * steps: take a transition, move the clocks, accumulate the fading state and the current one,
 * apply the channels, raise events. A channel remembers the value it found when first used, and
 * that value fills whatever weight the states leave over. Lookups with `at` count on the names
 * that Validate checks.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/widgets/canvas.h"

namespace varnock {
namespace {

using Property = AnimationTrack::Property;

constexpr int MAX_BLEND_DEPTH = 4;

std::vector<Ref<Animator>> animators;

// A CanvasGroup wins over a Graphic on the same object. The Graphic is used unchecked, because
// CheckTrack refuses an alpha track that has neither.
float& AlphaOf(GameObject& object) {
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>()) return group->alpha;
    return object.GetComponent<Graphic>()->color.a;
}

float Get(GameObject& object, Property property) {
    switch (property) {
        case Property::x: return object.LocalPosition().x;
        case Property::y: return object.LocalPosition().y;
        case Property::rotation: return object.LocalRotation();
        case Property::scale:
        case Property::scaleX: return object.LocalScale().x;
        case Property::scaleY: return object.LocalScale().y;
        case Property::alpha: return AlphaOf(object);
        case Property::active: return object.IsActiveSelf() ? 1 : 0;
        case Property::sprite: break;
    }
    return 0;
}

void Set(GameObject& object, Property property, float value) {
    switch (property) {
        case Property::x: return object.SetLocalX(value);
        case Property::y: return object.SetLocalY(value);
        case Property::rotation: return object.SetLocalRotation(value);
        case Property::scale: return object.SetLocalScale(value);
        case Property::scaleX: return object.SetLocalScale({value, object.LocalScale().y});
        case Property::scaleY: return object.SetLocalScale({object.LocalScale().x, value});
        case Property::alpha: AlphaOf(object) = value; return;
        case Property::active: return object.SetActive(value > 0.5f);
        case Property::sprite: return;
    }
}

void CheckTrack(const AnimationTrack& track) {
    const GameObject& object = *track.object;
    if (track.property == Property::sprite &&
        (track.sprites.empty() || !object.GetComponent<SpriteRenderer>())) {
        throw ContentError("a sprite track of '" + object.name + "' needs sprites and a SpriteRenderer");
    }
    if (track.property == Property::alpha && !object.GetComponent<Graphic>() &&
        !object.GetComponent<CanvasGroup>()) {
        throw ContentError("'" + object.name + "' has no alpha to animate");
    }
}

template <class Map>
void CheckName(const Map& known, const std::string& name, const char* kind) {
    if (!known.contains(name)) throw ContentError(fmt::format("unknown animator {} '{}'", kind, name));
}

// Circles are found by depth alone: a state may lead through four further levels of points, and a
// fifth throws. This bounds the recursion of Accumulate, which has no check of its own.
void CheckBlend(const Animator& animator, const AnimationState& state, int depth) {
    if (depth > MAX_BLEND_DEPTH) throw ContentError("animator states blend each other in a circle");
    for (const auto& [point, value] : state.points) {
        CheckName(animator.parameters, state.blend, "parameter");
        CheckName(animator.states, point, "state");
        CheckBlend(animator, animator.states.at(point), depth + 1);
    }
}

}  // namespace

void Animator::Declare(Settings& settings) {
    settings.Require("start", start);
    settings.Add("parameters", parameters);
    settings.Add("states", states);
    settings.Add("transitions", transitions);
    settings.Operation("Play", this, &Animator::Play);
}

void Animator::Validate() const {
    CheckName(states, start, "state");
    for (const auto& [name, state] : states) {
        if (!state.next.empty()) CheckName(states, state.next, "state");
        std::ranges::for_each(state.tracks, CheckTrack);
        CheckBlend(*this, state, 0);
    }
    for (const AnimationTransition& transition : transitions) {
        CheckName(states, transition.to, "state");
        for (const std::string& from : transition.from) CheckName(states, from, "state");
        for (const auto& [parameter, value] : transition.when) CheckName(parameters, parameter, "parameter");
    }
}

void Animator::OnEnable() {
    // An animator switched off and on again before AdvanceAll dropped it is still listed, and a
    // second entry would advance it twice a frame.
    if (std::ranges::find(animators, Ref(*this)) == animators.end()) animators.emplace_back(this);
    if (current_.state.empty()) Enter(start, 0);
}

// `channels_` stays: reading the rest values again later could take an animated value for the
// resting one. Apply may also be walking the list, when a track switches off the animator's own
// object.
void Animator::OnDisable() {
    current_ = {};
    triggers_.clear();
}

void Animator::Play(const std::string& state) {
    if (!states.contains(state)) return Log::Error("'{}' has no animator state '{}'", Object().name, state);
    Enter(state, 0);
}

void Animator::SetFloat(const std::string& parameter, float value) {
    if (!parameters.contains(parameter))
        return Log::Error("'{}' has no parameter '{}'", Object().name, parameter);
    parameters[parameter] = value;
}

void Animator::Enter(const std::string& state, float fade) {
    previous_ = std::exchange(current_, {state});
    fade_ = fade;
}

void Animator::AdvanceAll() {
    std::erase_if(animators,
                  [](const Ref<Animator>& animator) { return !animator || !animator->IsActive(); });
    // Advancing may enable other animators, which are appended to the list; an index outlasts that
    // growth, where an iterator might not.
    for (std::size_t index = 0; index < animators.size(); ++index) {
        Animator* animator = animators[index].Get();
        if (animator && animator->IsActive()) Log::Guard([&] { animator->Advance(); });
    }
}

void Animator::Advance() {
    TakeTransition();
    const AnimationState& state = states.at(current_.state);
    // A fresh state starts from -1, so that an event at time 0 is still later than `before` and
    // gets raised.
    const float before = std::exchange(current_.fresh, false) ? -1 : current_.time;
    const float now = current_.time += Time::Delta();
    previous_.time += Time::Delta();

    // With a fade of 0.4, a time of 0.1 gives the new state about 0.16 and the old one 0.84.
    // Without a fade the share is 1, so the empty `previous_` left by the first Enter is not
    // looked up.
    const float share = now < fade_ ? glm::smoothstep(0.0f, fade_, now) : 1;
    if (share < 1) Accumulate(states.at(previous_.state), previous_.time, 1 - share);
    Accumulate(state, now, share);
    // Enter replaces `current_`, but `state` lives in the map and the times are copies, so this
    // frame's events still belong to the state that played.
    if (!state.next.empty() && now >= state.length) Enter(state.next, 0);
    Apply();
    RaiseEvents(state, before, now);
}

void Animator::TakeTransition() {
    for (const AnimationTransition& transition : transitions) {
        const bool fits = transition.from.empty() || std::ranges::count(transition.from, current_.state) > 0;
        const bool holds = std::ranges::all_of(transition.when, [&](const auto& condition) {
            return parameters.at(condition.first) == condition.second;
        });
        if (!fits || !holds) continue;
        // Without a trigger, a transition to the current state is passed over, or it would restart
        // that state every frame while its conditions hold. A trigger may restart it, and is used
        // up only here, once everything else fits.
        if (transition.trigger.empty() ? transition.to != current_.state
                                       : triggers_.erase(transition.trigger) > 0) {
            return Enter(transition.to, transition.fade);
        }
    }
}

void Animator::RaiseEvents(const AnimationState& state, float from, float to) {
    const float laps = state.loop && state.length > 0 ? state.length : 0;
    for (const AnimationEvent& event : state.events) {
        // The latest lap in which the event's time has been reached. With a length of 2 and an
        // event at 0.5, going from 2.4 to 2.6 gives lap 1, due at 2.5.
        const float lap = laps > 0 ? std::max(0.0f, std::floor((to - event.time) / laps)) : 0;
        const float due = event.time + lap * laps;
        if (due > from && due <= to && IsActive()) event.call.Invoke();
    }
}

void Animator::Accumulate(const AnimationState& state, float time, float weight) {
    if (weight <= 0) return;
    const float localTime = state.loop && state.length > 0 ? std::fmod(time, state.length) : time;
    for (const AnimationTrack& track : state.tracks) {
        if (!track.object) continue;
        Channel& channel = ChannelOf(track);
        const float value = track.Sample(localTime);
        // Pictures cannot be mixed: one replaces the last when it weighs at least as much as all
        // before it together. The current state comes after the fading one, so it wins a tie.
        if (track.property == Property::sprite && weight >= channel.weight) {
            channel.sprite = track.sprites.at(static_cast<std::size_t>(value));
        }
        channel.sum += value * weight;
        channel.weight += weight;
    }
    if (state.points.empty()) return;

    // The two points on either side of the parameter share the weight.
    const float at = parameters.at(state.blend);
    const std::pair<const std::string, float>* below = nullptr;
    const std::pair<const std::string, float>* above = nullptr;
    for (const auto& point : state.points) {
        if (point.second <= at && (!below || point.second > below->second)) below = &point;
        if (point.second > at && (!above || point.second < above->second)) above = &point;
    }
    // With points at 1 and 3, a parameter of 1.5 gives 0.25 to the upper and 0.75 to the lower.
    // Outside the points the nearest takes all. `above` is strictly greater than `below`, so the
    // divisor is never 0.
    const float share = !below ? 1 : !above ? 0 : (at - below->second) / (above->second - below->second);
    if (below) Accumulate(states.at(below->first), time, weight * (1 - share));
    if (above) Accumulate(states.at(above->first), time, weight * share);
}

// The reference holds only until the next call, which may grow `channels_`.
Animator::Channel& Animator::ChannelOf(const AnimationTrack& track) {
    for (Channel& channel : channels_) {
        if (channel.object == track.object && channel.property == track.property) return channel;
    }
    Channel& channel =
        channels_.emplace_back(Channel{track.object, track.property, Get(*track.object, track.property)});
    if (track.property == Property::sprite)
        channel.restSprite = track.object->GetComponent<SpriteRenderer>()->sprite;
    return channel;
}

void Animator::Apply() {
    for (Channel& channel : channels_) {
        const float weight = std::exchange(channel.weight, 0);
        const float sum = std::exchange(channel.sum, 0);
        const bool wasDriven = std::exchange(channel.wasDriven, weight > 0);
        // The first frame without any weight still writes, which puts the rest value back. After
        // that the property is left alone for others to change.
        if (!channel.object || (weight == 0 && !wasDriven)) continue;
        if (channel.property == Property::sprite) {
            channel.object->GetComponent<SpriteRenderer>()->sprite =
                weight >= 0.5f ? channel.sprite : channel.restSprite;
        } else {
            // At rest 10, a lone state with value 20 and weight 0.25 gives 5 + 7.5 = 12.5.
            Set(*channel.object, channel.property, sum + channel.rest * (1 - weight));
        }
    }
}

}  // namespace varnock
