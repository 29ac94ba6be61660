/*
 * Holds small behaviours that do not depend on each other; each waits for its own callback from
 * the engine. Most act on the object that they sit on. Jellier differs: it is stepped through
 * UpdateLogic and works on a sprite handed to it by Init, which has to come first.
 */
#include "play/props/prop_behaviours.h"

#include "engine/core/time.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "framework/utils.h"
#include "play/state/play_state.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

constexpr float SHATTER_SPEED = 700;
constexpr float AUDIBLE_IMPACT_SPEED = 300;
constexpr float SETTLE_DELAY = 0.8f;
constexpr float SETTLE_PERIOD = 0.5f;
constexpr float CREEP_SPEED = 5;
constexpr float TURN_RATE = 20;
constexpr float WOBBLE_END = 3 * PI;

}  // namespace

void BottleController::OnCollisionEnter(const Contact& contact) {
    const Ref<Rigidbody2D> hitter = contact.other.AttachedBody();
    // The hitter's own speed counts, not the relative one, so a bottle that falls onto something
    // at rest does not shatter. The exchange comes last so that a slow hit leaves the flag alone;
    // after a fast one, further contacts are ignored.
    if (!hitter || glm::length(hitter->Velocity()) <= SHATTER_SPEED || std::exchange(activated_, true))
        return;
    Mavo::AudioController::Play(Utils::AnyOf(ProjectSetting::Get().break_glass));
    PlayState::GetInstance()->CreateBottlePieces(Object().LocalPosition());
    Object().Destroy();
}

void SoundInImpact::Declare(Settings& settings) {
    settings.Require("sounds", sounds);
}

void SoundInImpact::OnCollisionEnter(const Contact& contact) {
    if (glm::length(contact.relativeVelocity) > AUDIBLE_IMPACT_SPEED) Mavo::AudioController::Play(sounds);
}

void Rigibody2DSolver::Start() {
    CallEvery(SETTLE_DELAY, SETTLE_PERIOD, [body = Object().GetComponent<Rigidbody2D>()] {
        const float speed = glm::length(body->Velocity());
        // A body already at rest is left alone. One creeping at 3 is put to sleep, one moving at 8
        // is not.
        if (speed > 0 && speed <= CREEP_SPEED) body->Sleep();
    });
}

void Rotate::Update() {
    // Scaling by the frame time makes the turn independent of the frame rate, and wrapping keeps
    // the angle from growing without end.
    Object().SetRotation(WrapAngle(Object().Rotation() + TURN_RATE * Time::Delta()));
}

void ScaleProtector::Declare(Settings& settings) {
    settings.Add("isSetInverse", isSetInverse);
}

void ScaleProtector::Start() {
    if (!isSetInverse || !PlayState::IsLevelMirrored()) return;
    Object().SetLocalScale(Object().LocalScale() * Vec2(-1, 1));
    Object().SetLocalRotation(-Object().Rotation());
}

void Jellier::Init(SpriteRenderer& ob, float speed, float scale) {
    obj_ = ob;
    speed_ = speed;
    jellyScale_ = scale;
    // Only the x scale is kept, and UpdateLogic derives both axes from it, so the sprite should be
    // scaled evenly.
    origScale_ = ob.Object().LocalScale().x;
}

void Jellier::UpdateLogic(float dt) {
    ZoGameObject::UpdateLogic(dt);
    const float phase = std::min(liveTime * speed_, WOBBLE_END);
    // A sine of one and a half periods that fades out evenly. With a jellyScale_ of 0.3, a quarter
    // period in, 5/6 of the strength is left: the swing is 0.25, and a sprite of scale 1 becomes
    // 1.25 wide and 0.75 high. At the end the factor is 0, which restores the original size.
    const float swing = std::sin(phase) * jellyScale_ * (WOBBLE_END - phase) / WOBBLE_END;
    if (obj_) obj_->Object().SetLocalScale({origScale_ + swing, origScale_ - swing});
    // The comparison is exact because std::min returns WOBBLE_END itself once it is reached. That
    // takes a positive speed_; with 0 the wobble would never end.
    if (phase == WOBBLE_END) Remove();
}

void ParticleTriggerScript::Awake() {
    Object().GetComponent<ParticleSystem>()->triggered.Connect(*this, [](auto entered, auto left) {
        for (ParticleSystem::Particle* particle : entered) particle->color = {1, 0, 0, 1};
        for (ParticleSystem::Particle* particle : left) particle->color = {0, 1, 0, 1};
        if (!entered.empty()) Log::Info("particle tigger{}", entered.size());
        if (!left.empty()) Log::Info("particle tigger exit{}", left.size());
    });
}

}  // namespace varnock
