/*
 * Creates a centred row of sprites and marks one of them by colour and size. Init comes first,
 * since SetCurrentPoint works on the dots it made.
 */
#include "framework/ui/zo_status_points.h"

#include "engine/templates/settings.h"
#include "framework/utils.h"

namespace varnock {
namespace {

constexpr float POINTS_DISTANCE = 60;
constexpr std::uint32_t COLOR_ON = 0x0AA7CC;
constexpr std::uint32_t COLOR_OFF = 0x5E5862;
constexpr float SCALE_ON = 0.28f;
constexpr float SCALE_OFF = 0.2f;

}  // namespace

void ZoStatusPoints::Declare(Settings& settings) {
    settings.Require("sprite", sprite);
}

void ZoStatusPoints::Init(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& point = GameObject::Create("point", Object());
        // Half the row's width is taken off each place, so 4 dots stand at -90, -30, 30 and 90.
        point.SetLocalX(POINTS_DISTANCE * (static_cast<float>(i) - static_cast<float>(count - 1) / 2));
        points_.emplace_back(point.AddComponent<SpriteRenderer>())->sprite = sprite;
    }
}

// Each dot is written on every call, which clears the previous highlight without remembering it.
// An index such as -1 leaves all of them off.
void ZoStatusPoints::SetCurrentPoint(int current) {
    for (int i = 0; i < std::ssize(points_); ++i) {
        points_[i]->color = Utils::ToRgbColor(i == current ? COLOR_ON : COLOR_OFF);
        points_[i]->Object().SetLocalScale(i == current ? SCALE_ON : SCALE_OFF);
    }
}

}  // namespace varnock
