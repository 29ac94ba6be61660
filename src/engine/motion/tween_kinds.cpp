/*
 * Makes the ready-made tweens by handing Custom a callable that begins them. When the delay has
 * passed, that callable reads the start value and returns a second one, which shows the target at
 * a given eased progress. Plain changes from one value to another go through Towards; jumps,
 * shakes and relative turns bring their own curve. The factories leave the target as it is and
 * return the tween for further settings.
 */
#include "engine/draw/graphic.h"
#include "engine/motion/tween.h"
#include "engine/scene/game_object.h"

namespace varnock {
namespace {

// Incommensurate, so a shake wanders instead of tracing a line.
constexpr float SHAKES_PER_SECOND_X = 13;
constexpr float SHAKES_PER_SECOND_Y = 17;

/// Tweens whatever `get` reads to `to`. The callables may hold the target by reference: they end with it.
template <class T, class Get, class Set>
Tween& Towards(const Entity& target, T to, float duration, Get get, Set set) {
    // Two stages, so that `from` is read when the tween begins and not when it is made; a move
    // queued behind another starts where that one ended. The conversion to T gives both ends the
    // same type. From 10 to 30, a progress of 0.5 sets 20.
    return Tween::Custom(target, duration, [=]() -> Tween::Apply {
        return [=, from = T(get())](float progress) { set(glm::mix(from, to, progress)); };
    });
}

}  // namespace

Tween& Tween::Move(GameObject& object, Vec2 to, float duration) {
    // Capturing the parameter `object` by reference binds to the object itself, so the callables
    // stay valid after this returns. A parameter passed by value has to be copied instead.
    return Towards(
        object, to, duration, [&] { return object.Position(); }, [&](Vec2 at) { object.SetPosition(at); });
}

Tween& Tween::LocalMove(GameObject& object, Vec3 to, float duration) {
    return Towards(
        object, to, duration, [&] { return object.LocalPosition(); },
        [&](Vec3 at) { object.SetLocalPosition(at); });
}

Tween& Tween::LocalMove(GameObject& object, Vec2 to, float duration) {
    // With no jumps and no height the arc term is zero, and the straight mix remains under the
    // default ease.
    return LocalJump(object, to, 0, 0, duration);
}

Tween& Tween::LocalMoveX(GameObject& object, float to, float duration) {
    return Towards(
        object, to, duration, [&] { return object.LocalPosition().x; },
        [&](float x) { object.SetLocalX(x); });
}

Tween& Tween::LocalMoveY(GameObject& object, float to, float duration) {
    return Towards(
        object, to, duration, [&] { return object.LocalPosition().y; },
        [&](float y) { object.SetLocalY(y); });
}

Tween& Tween::LocalJump(GameObject& object, Vec2 to, float height, int jumps, float duration) {
    Tween& tween = Custom(object, duration, [=, &object]() -> Apply {
        return [=, &object, from = Vec2(object.LocalPosition())](float progress) {
            // Each jump is the parabola 4h·a(1 - a), which peaks at h when a is 0.5. With two
            // jumps of height 10, progress 0.25 gives an arc of 0.5 and a lift of 10; at 0.5 and
            // at 1 the fraction is back to 0, so it lands.
            const float arc = glm::fract(progress * jumps);
            object.SetLocalPosition(glm::mix(from, to, progress) + Vec2(0, 4 * height * arc * (1 - arc)));
        };
    });
    // Under an eased progress the arcs would differ in length.
    return jumps > 0 ? tween.SetEase(Ease::Linear) : tween;
}

Tween& Tween::Shake(GameObject& object, Vec2 strength, float duration) {
    const auto begin = [=, &object]() -> Apply {
        return [=, &object, rest = Vec2(object.LocalPosition())](float progress) {
            // Progress times duration is the time in seconds. Halfway through half a second that
            // is 0.25, so x has made 3.25 swings and stands at its peak, halved by the fading
            // factor. At progress 1 that factor is 0, which ends the shake exactly at `rest`.
            const Vec2 phase =
                Vec2(SHAKES_PER_SECOND_X, SHAKES_PER_SECOND_Y) * (2 * PI * progress * duration);
            object.SetLocalPosition(rest + glm::sin(phase) * strength * (1 - progress));
        };
    };
    // Another ease would change the shaking frequency along the way.
    return Custom(object, duration, begin).SetEase(Ease::Linear);
}

Tween& Tween::Scale(GameObject& object, Vec2 to, float duration) {
    return Towards(
        object, to, duration, [&] { return object.LocalScale(); },
        [&](Vec2 scale) { object.SetLocalScale(scale); });
}

Tween& Tween::ScaleX(GameObject& object, float to, float duration) {
    return Towards(
        object, to, duration, [&] { return object.LocalScale().x; },
        [&](float x) {
            // The other axis is read afresh, so a ScaleY running alongside keeps its effect.
            object.SetLocalScale({x, object.LocalScale().y});
        });
}

Tween& Tween::ScaleY(GameObject& object, float to, float duration) {
    return Towards(
        object, to, duration, [&] { return object.LocalScale().y; },
        [&](float y) {
            object.SetLocalScale({object.LocalScale().x, y});
        });
}

Tween& Tween::Rotate(GameObject& object, float to, float duration) {
    // Restates the start as an angle within half a turn of the goal. From 350 to 10 the difference
    // is 20, so it runs from -10 up to 10 and not down through 180.
    return Towards(
        object, to, duration, [=, &object] { return to - DeltaAngle(object.Rotation(), to); },
        [&](float angle) { object.SetRotation(angle); });
}

Tween& Tween::LocalRotate(GameObject& object, float to, float duration) {
    return Towards(
        object, to, duration, [=, &object] { return to - DeltaAngle(object.LocalRotation(), to); },
        [&](float angle) { object.SetLocalRotation(angle); });
}

Tween& Tween::RotateBy(GameObject& object, float degrees, float duration) {
    return Custom(object, duration, [=, &object]() -> Apply {
        // The sum isn't wrapped, so 720 degrees really makes two turns.
        return [=, &object, from = object.Rotation()](float progress) {
            object.SetRotation(from + degrees * progress);
        };
    });
}

Tween& Tween::Fade(Graphic& graphic, float alpha, float duration) {
    return Towards(
        graphic, alpha, duration, [&] { return graphic.color.a; }, [&](float a) { graphic.color.a = a; });
}

Tween& Tween::Tint(Graphic& graphic, Color to, float duration) {
    // Writes the alpha as well, so it competes with a Fade on the same graphic.
    return Towards(
        graphic, to, duration, [&] { return graphic.color; }, [&](Color color) { graphic.color = color; });
}

Tween& Tween::Value(const Entity& target, float from, float to, float duration,
                    std::function<void(float)> set) {
    return Towards(
        target, to, duration, [=] { return from; }, std::move(set));
}

Tween& Tween::Delay(const Entity& owner, float seconds, std::function<void()> call) {
    // Nothing is shown; the tween merely lets the time pass. As `call` is the completion callback,
    // Kill drops it and Finish runs it early by default.
    return Value(owner, 0, 0, seconds, [](float) {}).OnComplete(owner, std::move(call));
}

}  // namespace varnock
