#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/draw/graphic.h"

namespace varnock {

class Collider2D;

/// Sparks, confetti and smoke. It starts whenever it is enabled. Ranges are [least, most], or one number.
class ParticleSystem : public Graphic {
public:
    struct Particle {
        /// In the object's own picture.
        Vec2 position;
        Vec2 velocity;
        float rotation, spin, scale, age, lifetime;
        Color color;
        int sprite;
        bool insideTrigger;
    };

    std::vector<Sprite> sprites;
    std::vector<Color> colors{WHITE};
    /// Particles at the start, and then per second for `duration` seconds (for ever when that is 0).
    int burst = 0;
    float rate = 0;
    float duration = 0;
    /// The size of the box in which they appear.
    Vec2 area{};
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 angle{0, 360};
    Vec2 spin{0};
    Vec2 scale{1};
    /// The factor that the scale reaches at the end of a life.
    float growth = 1;
    /// The last fraction of a life, during which it fades.
    float fade = 0.4f;
    /// Downwards, in units per second squared.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// Particles stay behind when the object moves.
    bool trail = false;
    Ref<Collider2D> trigger;

    /// The particles that entered and left `trigger` this frame, when there are any.
    Signal<std::span<Particle* const>, std::span<Particle* const>> triggered;
    /// The last particle has gone.
    Signal<> stopped;

    void Declare(Settings& settings) override;
    void Validate() const override;
    Rect LocalBounds() const override { return Rect::Around({}, area); }
    void Draw(Painter& painter) const override;

    /// Starts afresh.
    void Play();
    std::span<const Particle> Particles() const { return particles_; }

private:
    void OnEnable() override { Play(); }
    void LateUpdate() override;
    void Emit(int count);
    void Move(float dt);
    void ReportTrigger();

    std::vector<Particle> particles_;
    // Its own generator: how many sparks a frame rate gives must not change the game's luck.
    RandomGenerator random_{0};
    Vec2 lastPosition_{};
    float time_ = 0;
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace varnock
