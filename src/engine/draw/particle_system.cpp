/*
 * Simulates short-lived sprites in the object's own picture and paints them. Play clears the state
 * and books the burst as particles owed; each LateUpdate then moves the living ones, emits the
 * whole particles owed, reports trigger crossings and decides whether to go on. Draw only reads
 * what the last update left.
 */
#include "engine/draw/particle_system.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/templates/settings.h"

namespace varnock {

void ParticleSystem::Declare(Settings& settings) {
    Graphic::Declare(settings);
    settings.Require("sprites", sprites);
    settings.Add("colors", colors);
    settings.Add("burst", burst);
    settings.Add("rate", rate);
    settings.Add("duration", duration);
    settings.Add("area", area);
    settings.Add("lifetime", lifetime);
    settings.Add("speed", speed);
    settings.Add("angle", angle);
    settings.Add("spin", spin);
    settings.Add("scale", scale);
    settings.Add("growth", growth);
    settings.Add("fade", fade);
    settings.Add("gravity", gravity);
    settings.Add("drag", drag);
    settings.Add("trail", trail);
    settings.Add("trigger", trigger);
    settings.Operation("Emit", this, &ParticleSystem::Emit);
}

// Later code relies on these checks: Emit picks from both lists, and Draw divides by the lifetime
// and by the fade.
void ParticleSystem::Validate() const {
    if (sprites.empty() || colors.empty() || lifetime.x <= 0 || fade <= 0) {
        throw ContentError("particles need a sprite, a colour, a lifetime and a fade");
    }
}

void ParticleSystem::Play() {
    random_ = RandomGenerator();
    particles_.clear();
    time_ = 0;
    owed_ = static_cast<float>(burst);
    playing_ = true;
}

void ParticleSystem::Emit(int count) {
    const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    for (int index = 0; index < count; ++index) {
        const float heading = draw(angle);
        // Age and insideTrigger are left out and so start at zero and false; a particle born
        // inside the trigger therefore counts as entering it.
        particles_.push_back({.position = Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} * area,
                              .velocity = DirectionOf(heading) * draw(speed),
                              .rotation = spin == Vec2(0) ? 0 : draw({0, 360}),
                              .spin = draw(spin),
                              .scale = draw(scale),
                              .lifetime = draw(lifetime),
                              .color = colors[random_.Range(0, static_cast<int>(colors.size()))],
                              .sprite = random_.Range(0, static_cast<int>(sprites.size()))});
    }
    // Wakes a system that has run out, as LateUpdate does nothing while this is false. Within
    // LateUpdate the value is worked out again afterwards.
    playing_ = true;
}

void ParticleSystem::LateUpdate() {
    if (!playing_) return;
    const float dt = Time::Delta();
    // Moving comes before emitting, so this frame's new particles are first drawn at age 0, where
    // they appeared.
    Move(dt);

    time_ += dt;
    const bool emitting = rate > 0 && (duration == 0 || time_ <= duration);
    if (emitting) owed_ += rate * dt;
    Emit(static_cast<int>(owed_));
    // Carries the fraction over, so the rate holds at any frame length: 50 a second over 0.03 s
    // owes 1.5, which emits one and keeps 0.5.
    owed_ = glm::fract(owed_);

    if (trigger) ReportTrigger();
    playing_ = emitting || !particles_.empty();
    // Fires once per run, because the check at the top ends later updates early.
    if (!playing_) stopped();
}

void ParticleSystem::Move(float dt) {
    const Pose& pose = Object().WorldPose();
    // The object's previous position, seen from its present pose, is the shift that keeps
    // particles in place. If it moves from x = 2 to x = 5, unturned and unscaled, they shift by
    // -3.
    const Vec2 leftBehind = pose.WorldToPicture(std::exchange(lastPosition_, Vec2(pose.position)));
    for (Particle& particle : particles_) {
        particle.age += dt;
        // The exponential makes damping independent of the frame length: two half steps slow a
        // particle as much as one whole step. A drag of 1 leaves about 37% of the speed after a
        // second.
        particle.velocity = (particle.velocity - Vec2(0, gravity * dt)) * std::exp(-drag * dt);
        particle.position += particle.velocity * dt + (trail ? leftBehind : Vec2(0));
        particle.rotation += particle.spin * dt;
    }
    // Removing them here keeps age below lifetime, so the alpha in Draw stays above zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// The lists point into particles_, so they hold only during the signal: emitting or erasing may
// move the particles. One that expires inside the trigger is gone before this runs and isn't
// reported as leaving.
void ParticleSystem::ReportTrigger() {
    std::vector<Particle*> entered;
    std::vector<Particle*> left;
    for (Particle& particle : particles_) {
        const bool inside = trigger->Contains(Object().WorldPose().PictureToWorld(particle.position));
        if (inside != std::exchange(particle.insideTrigger, inside))
            (inside ? entered : left).push_back(&particle);
    }
    if (!entered.empty() || !left.empty()) triggered(entered, left);
}

void ParticleSystem::Draw(Painter& painter) const {
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Sprite& sprite = sprites[particle.sprite];
        // With fade 0.4, alpha stays full until life 0.6 and is half at 0.8. With growth 3, the
        // size has doubled at life 0.5.
        painter.Paint({.sprite = sprite,
                       .box = Rect::Around(particle.position,
                                           sprite.Size() * particle.scale * glm::mix(1.0f, growth, life)),
                       .color = color * particle.color * Color(1, 1, 1, std::min(1.0f, (1 - life) / fade)),
                       .rotation = particle.rotation});
    }
}

}  // namespace varnock
