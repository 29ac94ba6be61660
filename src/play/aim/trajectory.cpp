/*
 * Draws the predicted flight as a row of dots with a head at the end, and keeps a second row for a
 * faint copy of an earlier aim. SetPower only stores how far along the path the first dot sits;
 * the next SetData samples the path and places the dots.
 */
#include "play/aim/trajectory.h"

#include "engine/physics/physics.h"
#include "engine/templates/template.h"

namespace varnock {
namespace {

constexpr float DOT_SCALE = 0.8f;
constexpr float HEAD_SCALE = 0.7f;
constexpr float DOT_Z = -1.4f;
constexpr float DOT_SPACING = 35;
constexpr float LAST_PATH_ALPHA = 0.5f;
constexpr float BASE_OFFSET = 140;
constexpr float OFFSET_PER_POWER = 235;
/// The walk along the path sets out from behind the bow, which uses up most of the first dot's offset.
constexpr float WALK_START = -0.1f;
constexpr float WALK_STEP = 0.004f;

void SetShown(const std::vector<Ref<SpriteRenderer>>& dots, bool shown) {
    for (const Ref<SpriteRenderer>& dot : dots) dot->SetEnabled(shown);
}

}  // namespace

void Trajectory::Awake() {
    for (int index = 0; index < DOT_COUNT; ++index) {
        const bool isHead = index == DOT_COUNT - 1;
        const Template look(isHead ? "prefabs/trajectory_point_head" : "prefabs/trajectory_point");
        // Both rows hang from the same object and use the same looks, so ShowLast can copy local
        // positions and rotations index by index.
        for (auto* dots : {&lastPoints_, &points_}) {
            GameObject& dot = look.Instantiate(Object());
            dot.SetLocalScale(isHead ? HEAD_SCALE : DOT_SCALE);
            dots->push_back(dot.GetComponent<SpriteRenderer>());
        }
    }
    HideLast();
}

void Trajectory::SetColor(Color color) {
    for (const Ref<SpriteRenderer>& dot : points_) dot->color = Color(Vec3(color), 1);
}

void Trajectory::Show() {
    SetShown(points_, true);
}

void Trajectory::Hide() {
    SetShown(points_, false);
}

void Trajectory::ShowLast() {
    for (int index = 0; index < DOT_COUNT; ++index) {
        const SpriteRenderer& dot = *points_[index];
        SpriteRenderer& copy = *lastPoints_[index];
        copy.Object().SetLocalPosition(dot.Object().LocalPosition());
        copy.Object().SetLocalRotation(dot.Object().LocalRotation());
        copy.color = Color(Vec3(dot.color), LAST_PATH_ALPHA);
    }
    SetShown(lastPoints_, true);
}

void Trajectory::HideLast() {
    SetShown(lastPoints_, false);
}

void Trajectory::SetPower(float power) {
    // Power 1 puts the first dot 140 + 235 = 375 units along the walk.
    pointsOffset_ = BASE_OFFSET + OFFSET_PER_POWER * power;
}

void Trajectory::SetData(Vec2 startPos, Vec2 speed) {
    const std::vector<Vec2> samples = SamplePath(startPos, speed);
    for (int index = 0; index < DOT_COUNT; ++index) {
        GameObject& dot = points_[index]->Object();
        dot.SetLocalPosition(Vec3(samples[index + 1], DOT_Z));
        // Each dot is turned along the line between its two neighbours, from the next sample back
        // to the previous one. The samples therefore need one extra point at either end.
        dot.SetLocalRotation(AngleOf(samples[index] - samples[index + 2]));
    }
}

std::vector<Vec2> Trajectory::SamplePath(Vec2 startPos, Vec2 speed) const {
    std::vector<Vec2> samples{startPos};
    float time = WALK_START;
    Vec2 point{};
    for (int sample = 1; sample <= DOT_COUNT + 1; ++sample) {
        // Only the first stretch depends on the power, and it is never shorter than the normal
        // spacing.
        const float stretch = sample == 1 ? std::max(pointsOffset_, DOT_SPACING) : DOT_SPACING;
        // Distance is measured along the curve in small time steps, so the dots stay about evenly
        // spaced at any speed. At speed (1000, 0) without gravity a step covers 4 units, so a
        // stretch of 35 ends after 9 steps, at 36.
        for (float walked = 0; walked < stretch;) {
            time += WALK_STEP;
            const Vec2 next = speed * time + Vec2(0, Physics::gravity.y * time * time / 2);
            walked += glm::distance(std::exchange(point, next), next);
        }
        samples.push_back(startPos + point);
    }
    return samples;
}

}  // namespace varnock
