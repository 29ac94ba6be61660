/*
 * Gathers helpers for creating objects, setting depth, plane geometry, reminders and sounds. The
 * create functions differ in the parent they choose and all end in CreateUnder, which turns a
 * missing template into a logged error and an empty reference. Several others reach the current
 * screen through ZoStateManager::g_instance; TopStateRoot copes without a manager, but InitZ and
 * PlaySounds need one in place.
 */
#include "framework/utils.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/templates/template.h"
#include "framework/constants.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/states/zo_state_manager.h"
#include "framework/text/zo_string_manager.h"
#include "platform/device.h"
#include "platform/phone/links.h"
#include "platform/phone/notifications.h"
#include "progress/record/game_data.h"

namespace varnock::Utils {
namespace {

// Null without a manager, or with no state on top. The callers pass that on as the parent.
Ref<GameObject> TopStateRoot() {
    const Ref<ZoGameState> top =
        ZoStateManager::g_instance ? ZoStateManager::g_instance->GetTopState() : nullptr;
    return top ? top->GetRoot() : nullptr;
}

Ref<GameObject> CreateUnder(Ref<GameObject> parent, const std::string& name) {
    try {
        return Template("prefabs/" + name).Instantiate(parent, [](GameObject& object) {
            object.SetPositionAndRotation({}, 0);
        });
    } catch (const ContentError& error) {
        // An error rather than a remark: every caller names a template that the content must have.
        Log::Error("{} not found. {}", name, error.what());
        return {};
    }
}

// The result is also null when the instance has no SpriteRenderer, so null does not prove that the
// template is missing.
Ref<SpriteRenderer> CreateSpriteUnder(Ref<GameObject> parent, const std::string& name) {
    const Ref<GameObject> object = CreateUnder(parent, "sprites/" + name);
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

void SetZ(GameObject& object, float z) {
    object.SetPosition(Vec3(Vec2(object.Position()), z));
}

}  // namespace

Ref<GameObject> CreateResource(const std::string& name) {
    return CreateUnder(TopStateRoot(), name);
}

Ref<GameObject> CreateResource(const std::string& name, ZoGameState& state) {
    return CreateUnder(state.Object(), name);
}

Ref<SpriteRenderer> CreateSprite(const std::string& name) {
    return CreateSpriteUnder(TopStateRoot(), name);
}

Ref<SpriteRenderer> CreateSprite(const std::string& name, ZoGameState& state) {
    return CreateSpriteUnder(state.Object(), name);
}

Ref<SpriteRenderer> CreateSprite(const std::string& name, GameObject& parent) {
    return CreateSpriteUnder(parent, name);
}

GameObject& CloneObject(const GameObject& source) {
    return source.Copy(TopStateRoot(), [&](GameObject& copy) { copy.SetRotation(source.Rotation()); });
}

void InitZ(GameObject& object, float offset) {
    SetZ(object, ZoStateManager::g_instance->GetTopStateZ() + offset);
}

// This differs from an offset of 0: with the top state at z -30 it gives 30, where InitZ(object,
// 0) gives -30.
void InitZ(GameObject& object) {
    SetZ(object, -ZoStateManager::g_instance->GetTopStateZ());
}

void AddChild(GameObject& parent, GameObject& child) {
    child.SetParent(parent);
    // Position is read after the re-parenting, and just z is replaced, so the child ends level
    // with its parent whatever depth it had.
    SetZ(child, parent.Position().z);
}

Color ToRgbColor(std::uint32_t rgb) {
    // 0x0AA7CC splits into 10, 167 and 204, or about 0.04, 0.65 and 0.80. A byte of 0xFF gives
    // 0.996 and not quite 1, and bits above the lower 24 are masked out.
    return {Vec3(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF) / 256.0f, 1};
}

float CalcAngle(Vec2 a, Vec2 b, Vec2 c) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    return std::acos(std::clamp(glm::dot(Normalized(b - a), Normalized(c - a)), -1.0f, 1.0f));
}

// Each segment's crossing point is a fraction with denominator d. Instead of dividing, the
// numerator is tested to lie between 0 and d, whichever sign d has. For (0,0)-(2,2) and
// (0,2)-(2,0), d is -8 and both numerators are -4, so they cross halfway. Touching ends count as
// meeting.
bool FasterLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const Vec2 a = p2 - p1, b = p3 - p4, c = p1 - p3;
    const float d = a.y * b.x - a.x * b.y;
    const auto isWithin = [d](float value) {
        return std::min(d, 0.0f) <= value && value <= std::max(d, 0.0f);
    };
    return d != 0 && isWithin(b.y * c.x - b.x * c.y) && isWithin(a.x * c.y - a.y * c.x);
}

float DistancePointToSegment(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 segment = end - start;
    const float along = glm::dot(point - start, segment);
    // This also catches a segment of no length, where along is 0, and so keeps the division below
    // from being 0 by 0.
    if (along <= 0) return glm::distance(point, start);
    return glm::distance(point, start + segment * std::min(1.0f, along / glm::dot(segment, segment)));
}

void CheckSheduleLocalNotifications() {
    // Cancelling comes before the early return, so a gift that is due within a minute leaves no
    // old reminder behind.
    CancelAllLocalNotifications();
    const TimeSpan wait = GameData::GetInstance().GetGiftTime();
    if (wait <= std::chrono::minutes(1)) return;
    ScheduleNotificationForWithMessage(ZoStringManager::GetString(Strings::LOCAL_NOTIFICATION),
                                       Calendar::Now() + wait);
}

void ScheduleNotificationForWithMessage(const std::string& text, DateTime fireDate) {
    // The moment is turned back into a delay, which is what Schedule takes.
    platform::Notifications::Schedule({.delay = fireDate - Calendar::Now(),
                                       .title = "Varnock",
                                       .text = text,
                                       .smallIconColor = {0, 0, 1, 1},
                                       .smallIcon = "star",
                                       .largeIcon = "app_icon"});
    GameData::GetInstance().Save();
}

void CancelAllLocalNotifications() {
    platform::Notifications::CancelAll();
}

void Rate() {
    const platform::PlatformKind kind = platform::Device::Platform();
    if (kind == platform::PlatformKind::Android) platform::OpenUrl(Constants::ANDROID_RATE_URL);
    if (kind == platform::PlatformKind::IPhone) platform::OpenUrl(Constants::IOS_RATE_URL);
}

void PlaySounds(const std::vector<std::string>& names, float delay, float volume) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each timer holds its own copy of the name, since the list may be gone when it fires.
        // Three names with a delay of 0.5 start at 0, 0.5 and 1 second, whatever their length.
        ZoStateManager::g_instance->GetTopState()->AddTimer(
            [name = names[i], volume] { ZoSoundManager::GetInstance().PlaySound(name, volume); },
            static_cast<float>(i) * delay);
    }
}

std::string ReplaceSubtring(const std::string& text, int value) {
    std::string result;
    // There is no escape for a literal percent sign: "5%" with the value 7 becomes "57".
    for (const char letter : text) result += letter == '%' ? std::to_string(value) : std::string(1, letter);
    return result;
}

int GetNumberOfFilesInderectory(const std::filesystem::path& path) {
    // Subfolders are not entered, and a path that cannot be opened makes the iterator throw.
    return static_cast<int>(std::ranges::count_if(
        std::filesystem::directory_iterator(path),
        [](const auto& entry) { return entry.is_regular_file() && entry.path().extension() != ".meta"; }));
}

}  // namespace varnock::Utils
