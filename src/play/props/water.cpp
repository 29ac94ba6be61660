/*
 * Draws endless water from two strips of limited width and throws up drops where things fall in.
 * The strips and the trigger object are moved along with the camera, so the water is there
 * wherever the view goes. The trigger asks PlayState for a splash, and each drop then flies and
 * removes itself on its own.
 */
#include "play/props/water.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "play/state/play_state.h"

namespace varnock {
namespace {

constexpr float WAVES_PER_LAYER = 19;
constexpr float WAVE_SPEED = 25;
constexpr float SWELL_HEIGHT = 4;
constexpr float SWELL_RATE = 3;
/// The camera's distances from the water's level between which it fades.
constexpr float FADE_START = 300, FADE_END = 2200;

constexpr float DROP_SIDE_SPEED = 150;
constexpr float DROP_MIN_RISE = 300, DROP_MAX_RISE = 600;
constexpr float DROP_GRAVITY = 1200;
constexpr float DROP_RESHAPE_TIME = 0.7f;
constexpr float DROP_LIFE = 5;

// Width and height are drawn apart, then shrunk together, so each ends up between 0.036 and 0.24.
Vec2 RandomDropScale() {
    const Vec2 shape{Random::Range(0.18f, 0.3f), Random::Range(0.18f, 0.3f)};
    return shape * Random::Range(0.2f, 0.8f);
}

}  // namespace

void WaterController::Declare(Settings& settings) {
    settings.Require("frontLayer", frontLayer);
    settings.Require("backLayer", backLayer);
    settings.Require("physics", physics);
}

void WaterController::Awake() {
    waveSize_ = frontLayer->Bounds().Size().x / WAVES_PER_LAYER;
    backLayerY_ = backLayer->Object().LocalPosition().y;
    frontLayerY_ = frontLayer->Object().LocalPosition().y;
}

void WaterController::FirstUpdate() {
    // Without a camera the clock stands still too.
    if (!objectsCamera_) return;
    liveTime_ += Time::Delta();
    const float cameraX = objectsCamera_->Object().LocalPosition().x - Object().LocalPosition().x;

    const auto place = [&](SpriteRenderer& layer, float restY, float direction, float z) {
        // The strip stays within one wave of the camera, yet its waves seem fixed to the world.
        // With waves 100 wide, at time 0 and the camera at 250, fmod gives -50 and the strip sits
        // at 200, a whole number of waves from 0. The jump from wave to wave cannot be seen
        // because the waves repeat. The two directions make the strips drift and swell against
        // each other.
        layer.Object().SetLocalPosition(
            Vec3(cameraX + std::fmod(direction * WAVE_SPEED * liveTime_ - cameraX, waveSize_),
                 restY - direction * SWELL_HEIGHT * std::sin(SWELL_RATE * liveTime_), z));
        // Since it follows the camera, it would otherwise appear and vanish all at once between levels.
        layer.color.a = 1 - glm::smoothstep(FADE_START, FADE_END, std::abs(cameraX));
    };
    place(*backLayer, backLayerY_, -1, Constants::WATER_BACK_Z);
    place(*frontLayer, frontLayerY_, 1, Constants::WATER_FRONT_Z);
    if (physics->LocalPosition().x != cameraX) physics->SetLocalX(cameraX);
}

void WaterPhysicsController::OnTriggerEnter(const Contact& contact) {
    // An object stays on the list until Clear, so bobbing in and out or having several colliders
    // gives one splash.
    if (std::ranges::count(handledObjects_, Ref(contact.OtherObject())) > 0) return;
    handledObjects_.emplace_back(contact.OtherObject());
    PlayState::GetInstance()->CreateWaterSplash(contact.OtherObject());
}

void SplashController::SetVelocity(float) {
    // Under a gravity of 1200, a rise of 300 to 600 peaks between 37.5 and 150 above the start.
    velocity_ =
        Vec2{Random::Range(-DROP_SIDE_SPEED, DROP_SIDE_SPEED), Random::Range(DROP_MIN_RISE, DROP_MAX_RISE)};
}

void SplashController::Start() {
    Object().SetLocalScale(RandomDropScale());
    Tween::Scale(Object(), RandomDropScale(), DROP_RESHAPE_TIME);
}

void SplashController::Update() {
    velocity_.y -= DROP_GRAVITY * Time::Delta();
    Object().Translate(velocity_ * Time::Delta());
    liveTime_ += Time::Delta();
    if (liveTime_ > DROP_LIFE) Object().Destroy();
}

}  // namespace varnock
