/*
 * Animates background scenery and points a canvas at a camera. The components share no state.
 * Clouds move by the time that has passed, the breathing is a chain of tweens begun in Start, and
 * the sinking land follows a camera that Start looks up once.
 */
#include "play/themes/scenery.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/templates/settings.h"
#include "engine/widgets/canvas.h"

namespace varnock {
namespace {

constexpr float MIN_CLOUD_SPEED = 20;
constexpr float MAX_CLOUD_SPEED = 30;

}  // namespace

void CloudController::Start() {
    velocity = -Random::Range(MIN_CLOUD_SPEED, MAX_CLOUD_SPEED);
}

void CloudController::Update() {
    Object().Translate({velocity * Time::Delta(), 0});
}

void DenamicBgThingAni::Declare(Settings& settings) {
    settings.Add("AniTime", AniTime);
    settings.Add("offSet", offSet);
}

void DenamicBgThingAni::Start() {
    defalutScale_ = Object().LocalScale();
    Ani(1);
}

void DenamicBgThingAni::Ani(float dir) {
    // Both targets are measured from the scale saved in Start, so the swings can't add up: a scale
    // of 1 with the default offSet goes to 1.05, then 0.95, then 1.05 again.
    const Vec2 to = defalutScale_ + offSet * dir;
    const bool isTurned = WrapAngle(Object().Rotation()) != 0;
    Tween& breath =
        isTurned ? Tween::ScaleY(Object(), to.y, AniTime) : Tween::ScaleX(Object(), to.x, AniTime);
    breath.SetEase(Ease::InOutSine).OnComplete(*this, [this, dir] { Ani(-dir); });
}

void SinkingLand::Declare(Settings& settings) {
    settings.Add("parallax", parallax);
}

void SinkingLand::Start() {
    camera_ = Scene::FindWithTag("objects_camera");
}

void SinkingLand::LateUpdate() {
    // A camera below zero counts as zero and leaves the land at local height 0. At height 10 with
    // the default parallax the land sits at -2.
    if (camera_) Object().SetLocalY(-std::max(camera_->Position().y, 0.0f) * parallax);
}

void SetBgCamera::Declare(Settings& settings) {
    settings.Add("CameraTagIdx", CameraTagIdx);
    settings.Add("GameraTag", GameraTag);
}

void SetBgCamera::Validate() const {
    if (!Object().GetComponent<Canvas>()) throw ContentError("SetBgCamera needs a Canvas on its object");
    // OnEnable indexes GameraTag with no check of its own, so an index outside the list has to be
    // rejected here.
    if (CameraTagIdx < 0 || CameraTagIdx >= std::ssize(GameraTag))
        throw ContentError("CameraTagIdx names no camera tag");
}

void SetBgCamera::OnEnable() {
    if (const Ref<GameObject> camera = Scene::FindWithTag(GameraTag[CameraTagIdx]))
        Object().GetComponent<Canvas>()->camera = camera->GetComponent<Camera>();
}

}  // namespace varnock
