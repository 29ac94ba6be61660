#pragma once

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"

namespace varnock {

class SpriteRenderer;
class ZoGameState;

/// What the screens and the objects on the field share.
namespace Utils {

/// An instance of "prefabs/NAME" at the origin, at its template's depth. It belongs to the top state, whoever
/// asked for it. Empty, and logged, when there is no such template.
Ref<GameObject> CreateResource(const std::string& name);
/// The same, under that state's own object.
Ref<GameObject> CreateResource(const std::string& name, ZoGameState& state);
// The same for "prefabs/sprites/NAME".
Ref<SpriteRenderer> CreateSprite(const std::string& name);
Ref<SpriteRenderer> CreateSprite(const std::string& name, ZoGameState& state);
Ref<SpriteRenderer> CreateSprite(const std::string& name, GameObject& parent);
/// A copy under the top state's root.
GameObject& CloneObject(const GameObject& source);

/// Puts it at the top state's depth plus an offset.
void InitZ(GameObject& object, float offset);
/// Puts it in front of every state.
void InitZ(GameObject& object);
/// Re-parents the child where it stands, at its new parent's depth.
void AddChild(GameObject& parent, GameObject& child);

/// From 0xRRGGBB, each byte over 256.
Color ToRgbColor(std::uint32_t rgb);
inline float RadToGrad(float rad) {
    return rad * 180 / PI;
}
inline float GradToRad(float deg) {
    return deg * PI / 180;
}
inline Vec2 Vector2FromAngle(float deg) {
    return DirectionOf(deg);
}
/// The angle at `a`, in radians.
float CalcAngle(Vec2 a, Vec2 b, Vec2 c);
/// Whether p1-p2 meets p3-p4. Parallel segments never do.
bool FasterLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
float DistancePointToSegment(Vec3 point, Vec3 start, Vec3 end);
inline float Distance2D(Vec3 p, Vec3 q) {
    return glm::distance(Vec2(p), Vec2(q));
}

inline Vec2 RandomIn(const Rect& range) {
    return Vec2{Random::Range(range.min.x, range.max.x), Random::Range(range.min.y, range.max.y)};
}
/// A random element; the empty value when there is none.
template <class List>
std::ranges::range_value_t<List> AnyOf(const List& list) {
    if (std::empty(list)) return {};
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

/// Replaces the pending reminders by one for the next free gift, if that is more than a minute away.
void CheckSheduleLocalNotifications();
void ScheduleNotificationForWithMessage(const std::string& text, DateTime fireDate);
void CancelAllLocalNotifications();
/// Opens the game's store page.
void Rate();

/// Plays the names one after another, `delay` seconds apart, for as long as the top state stays.
void PlaySounds(const std::vector<std::string>& names, float delay, float volume);
/// The text with the value in place of every "%".
std::string ReplaceSubtring(const std::string& text, int value);
inline bool IsLongDevice() {
    return true;
}
/// Leaves out ".meta" files.
int GetNumberOfFilesInderectory(const std::filesystem::path& path);

}  // namespace Utils
}  // namespace varnock
