/*
 * Flies an object to a local target in a routine that follows one curve for x and another for y,
 * then swaps the head for the explosion.
 */
#include "play/effects/ui_trail_effect.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/curve.h"
#include "engine/templates/settings.h"

namespace varnock {

void UITrailEffect::Declare(Settings& settings) {
    settings.Add("explosion", explosion);
    settings.Add("head", head);
    settings.Add("offset", offset);
    settings.Add("duration", duration);
}

void UITrailEffect::StartAnim(Vec2 target, std::function<void()> onComplete) {
    if (explosion) explosion->SetActive(false);
    if (head) head->SetActive(true);
    StartRoutine(Fly(target, std::move(onComplete)));
}

Routine UITrailEffect::Fly(Vec2 target, std::function<void()> onComplete) {
    const auto path = [this](float from, float to) {
        Curve curve({{0, from}, {duration, to}});
        // The middle key is the curve's own value there, shifted by up to offset either way. The
        // end keys stay exact, so the stray never moves the start or the target.
        curve.AddKey(duration / 2, curve.Evaluate(duration / 2) + Random::Range(-offset, offset));
        return curve;
    };
    const Curve x = path(Object().LocalPosition().x, target.x);
    const Curve y = path(Object().LocalPosition().y, target.y);

    const double start = Time::Now();
    // The test sees the elapsed time of the previous pass, so the last pass places the object at
    // or beyond the curve's end key.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed = static_cast<float>(Time::Now() - start);
        Object().SetLocalPosition(Vec3(x.Evaluate(elapsed), y.Evaluate(elapsed), 0));
        co_await Wait::PhysicsStep();
    }

    if (head) head->SetActive(false);
    if (!explosion) co_return;
    explosion->SetActive(true);
    if (onComplete) onComplete();
}

}  // namespace varnock
