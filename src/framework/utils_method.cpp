/*
 * Offers small helpers that keep no state of their own. The clockwise and counter-clockwise angles
 * both derive from SignedAngle.
 */
#include "framework/utils_method.h"

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "framework/project_setting.h"
#include "services/audio/audio_controller.h"

namespace varnock::UtilsMethod {

bool GetRandomBoolWithWeigth(int weightWithTrue) {
    return weightWithTrue >= RandomGenerator().Range(1, 100);
}

int GetPeakFallRandom(int max, int min) {
    const float first = Random::Value();
    // The gap between two uniform numbers is most often small, which makes results near min the
    // likeliest. With min 1 and max 3, a gap of 0.5 gives 2.
    const float fall = std::abs(first - Random::Value());
    return static_cast<int>(std::floor(static_cast<float>(min) + fall * static_cast<float>(max - min + 1)));
}

float SignedAngle(Vec2 a, Vec2 b) {
    if (a == Vec2(0) || b == Vec2(0)) return 0;
    const float cross = a.x * b.y - a.y * b.x;
    // The absolute cross product keeps the angle in the upper half, and the sign goes back on
    // below.
    const float angle = AngleOf({glm::dot(a, b), std::abs(cross)});
    return cross < 0 ? -angle : angle;
}

float ClockwiseAngle(Vec2 a, Vec2 b) {
    const float angle = SignedAngle(a, b);
    // A signed 90 becomes 270 and -90 becomes 90.
    return angle > 0 ? 360 - angle : -angle;
}

float CounterclockwiseAngle(Vec2 a, Vec2 b) {
    return ClockwiseAngle(b, a);
}

void SetNotEnoughAni(GameObject& object) {
    if (const Ref<Animator> animator = object.GetComponent<Animator>()) animator->SetTrigger("NotEnough");
    Mavo::AudioController::Play(ProjectSetting::Get().OutOfCount);
}

float Add_Loc_Y(GameObject& object, float addY) {
    object.SetLocalY(object.LocalPosition().y + addY);
    return object.LocalPosition().y;
}

}  // namespace varnock::UtilsMethod
