/*
 * Destroys objects that have served their time or gone too far from the camera. The timed
 * components share DestroyAfter, which leaves the waiting to a tween. The others compare positions
 * on each update and stay idle until they have a camera.
 */
#include "play/props/destructors.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "play/state/play_state.h"

namespace varnock {
namespace {

constexpr float SCREENS_BELOW = 1.5f;
constexpr float SIDEWAYS_LIMIT = 1500;
constexpr float VERTICAL_MARGIN = 700;

void DestroyAfter(GameObject& object, float seconds) {
    Tween::Delay(object, seconds, [&object] { object.Destroy(); });
}

}  // namespace

void DestroyOverTime::Declare(Settings& settings) {
    settings.Add("lifeTime", lifeTime);
}

void DestroyOverTime::OnEnable() {
    DestroyAfter(Object(), lifeTime);
}

void TimeToDestory::Declare(Settings& settings) {
    settings.Add("timeToDestory", timeToDestory);
}

void TimeToDestory::Start() {
    if (timeToDestory != 0) DestroyAfter(Object(), timeToDestory);
}

void OutOfBoundsDestructor::Update() {
    if (!cullingCamera) return;
    // On the way down from the sky the new level is built that far below the camera, and must keep its props.
    float viewY = cullingCamera->Object().LocalPosition().y;
    // Taking the lower of the two heights can only move the limit down, so this never removes a
    // prop earlier than the camera alone would.
    if (const Ref<PlayState> play = PlayState::GetInstance()) viewY = std::min(viewY, play->cameraOffset.y);
    const float height = Object().Position().y - viewY;
    // An object 1.6 screen heights below goes, one 1.4 below stays, and one above is never
    // removed.
    if (height < -SCREENS_BELOW * Constants::SCREEN_HEIGHT) Object().Destroy();
}

void OutOfBoundsDestructorNoBody::Update() {
    // Until Activate is called, the object may wait any distance away.
    if (!activated_ || !cullingCamera) return;
    const Vec3 away = glm::abs(Object().LocalPosition() - cullingCamera->Object().LocalPosition());
    if (away.x > SIDEWAYS_LIMIT || away.y > Constants::SCREEN_HEIGHT / 2 + VERTICAL_MARGIN)
        Object().Destroy();
}

}  // namespace varnock
