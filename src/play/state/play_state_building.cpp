// A level is built by making a copy of its template at the origin, moving what is tagged out of it onto the
// field, and throwing the rest away. World positions within the copy are therefore positions in the level.

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/core/random.h"
#include "framework/constants.h"
#include "play/archer/character_ctrl.h"
#include "play/camera/camera_offset.h"
#include "play/hangman/hangman_controller.h"
#include "play/props/destructors.h"
#include "play/props/prop_behaviours.h"
#include "play/props/water.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/ropes/rope_creator.h"
#include "play/state/play_state.h"
#include "play/themes/theme_style_manager.h"
#include "progress/record/game_data.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {
namespace {

using namespace Constants;

constexpr char TAG_BOTTLE[] = "bottle";
constexpr float MIRROR_CHANCE = 0.5f;
constexpr float ARCHER_TURN_TIME = 1;

constexpr std::pair<std::string_view, float> DEPTH_BY_TAG[] = {
    {TAG_BACKGROUND, BACKGROUND_Z},
    {TAG_STATIC_BRICK, STATIC_BRICK_Z},
    {TAG_STATIC_WOOD_BACK, STATIC_WOOD_BACK_Z},
    {TAG_STATIC_WOOD_FRONT, STATIC_WOOD_FRONT_Z},
    {TAG_ISLAND, ISLAND_Z},
    {TAG_DYNAMIC_WOOD, DYNAMIC_WOOD_Z},
    {TAG_FRONTGROUND, FRONTGROUND_Z},
    {TAG_BONUS_BOW, BONUS_Z},
};

/// By round; the last one holds from then on.
constexpr std::array RAINBOW_CHANCE = {0.0f,  0.0f,  0.10f, 0.13f, 0.16f, 0.19f, 0.21f, 0.23f, 0.26f,
                                       0.29f, 0.32f, 0.35f, 0.38f, 0.41f, 0.44f, 0.47f, 0.50f};

// Works on a copy of the list, because parsing moves children to another parent while the caller
// is still walking through them.
std::vector<Ref<GameObject>> ChildrenLastFirst(const GameObject& parent) {
    std::vector<Ref<GameObject>> children = parent.Children();
    std::ranges::reverse(children);
    return children;
}

}  // namespace

// An empty template leaves the present level's data untouched. Otherwise the lists and counters
// are cleared and the mirroring is decided before any object is parsed, since each creator reads
// or fills them.
void PlayState::ParseLevel(const Template& level) {
    if (!level) return;
    const Level& settings = Level::Of(level);
    currentLevel_ = level;
    bottles.clear();
    bottlesToBroken = bottlesToFree = 0;
    ropeCreatorsObjs_.clear();
    dolls_.clear();
    // Drawn once per level, so all its objects are mirrored together or not at all. With a score
    // of 0 the level keeps its own orientation.
    mirroredLevel = Random::Value() < MIRROR_CHANCE && score != 0;
    isGroundLevel = settings.ground;

    groundParent->SetActive(isGroundLevel);
    if (isGroundLevel) {
        groundParent->SetLocalPosition(settings.GroundParent->LocalPosition());
        ThemeStyleManager::Instance().SetCurGround(*groundParent);
    }

    GameObject& copy = level.Instantiate();
    for (const Ref<GameObject>& child : ChildrenLastFirst(copy)) ParseObject(*child);
    // Takes along what was not moved out: untagged objects and the markers for bottles, coins and
    // the bow, which were only read.
    copy.Destroy();
}

// Children go before their parent, so a tagged child is moved onto the field in its own right
// instead of travelling along inside a tagged parent. With forbidParsingChildren set, the children
// stay attached and move with it.
void PlayState::ParseObject(GameObject& child) {
    const Ref<LevelObjectSettings> settings = child.GetComponent<LevelObjectSettings>();
    if (!settings || !settings->forbidParsingChildren) {
        for (const Ref<GameObject>& grandchild : ChildrenLastFirst(child)) ParseObject(*grandchild);
    }
    if (child.tag == TAG_BOTTLE) {
        CreateBottle(child);
    } else if (child.tag == TAG_BOW) {
        InitBow(child);
    } else if (child.tag == TAG_COIN) {
        CreateCoin(child);
    } else if (child.tag == TAG_BONUS_BOW) {
        // This object is itself moved onto the field, whereas bottles and coins are created anew
        // at their marker's place.
        CreateBonusBow(child);
    } else if (child.tag != TAG_UNTAGGED) {
        CreateDefaultObject(child);
    }
}

// The level's origin lands on cameraOffset. The template's own z is dropped, and the tag decides
// the depth.
void PlayState::MoveIntoField(GameObject& object) {
    object.SetParent(layerHangmans);
    object.SetLocalPosition(Vec3(Vec2(object.LocalPosition() + cameraOffset), GetZByTag(object.tag)));
    AddObjectOnSceneArray(object);
}

void PlayState::CreateDefaultObject(GameObject& object) {
    MoveIntoField(object);
    // Follows MoveIntoField, because the mirroring works on the shifted position, and precedes the
    // ropes, so that they are built with the body in its final place. A ScaleProtector lets the
    // position be mirrored but keeps scale and rotation.
    TryFlipTransformX(object, !object.GetComponent<ScaleProtector>());
    if (const auto doll = object.GetComponent<HangmanController>()) HangDoll(*doll);
    if (const auto water = object.GetComponent<WaterController>()) {
        water->SetCamera(objectsCamera);
        water->FirstUpdate();
    }
    if (const Ref<CameraOffset> offset = object.GetComponent<CameraOffset>())
        offset->SetCameraOffset(cameraOffset);

    if (const Ref<RopeCreator> hanging = object.GetComponent<RopeCreator>()) {
        hanging->Rock();
        ropeCreatorsObjs_.push_back(hanging);
        hanging->SetRope(SetRopeSegment(*object.GetComponent<Rigidbody2D>(), hanging->head->LocalPosition(),
                                        hanging->ropeSegments, true, hanging->MoveConnectRigibody));
    }
}

void PlayState::HangDoll(HangmanController& doll) {
    // Replaces the depth MoveIntoField chose by tag, so dolls lie at the same depth as bottles.
    doll.Object().SetLocalZ(HUMAN_Z);
    doll.ApplySkin();
    doll.ApplyHat();
    doll.Rock();
    // The rule's flags outlive a level, so each newly built doll has to be given them here.
    if (immortalHangmans_) doll.Immortal();
    if (fastDie_) doll.FastDie();
    doll.SetRope(
        SetRopeSegment(*doll.headBody, doll.head->LocalPosition(), doll.ropeSegments, false, doll.anchor));
    doll.SetCamera(objectsCamera);
    dolls_.emplace_back(doll);
    AddGameObject(doll);
}

// The marker supplies the place, the number of rope segments and the body the rope is tied to. The
// look comes from the current theme, so the marker's own sprite never reaches the field.
void PlayState::CreateBottle(const GameObject& marker) {
    const Ref<BottleCtrl> wish = marker.GetComponent<BottleCtrl>();
    if (!wish) return Log::Error("{}: '{}' has no BottleCtrl", currentLevel_.File(), marker.name);

    const Template& look = WholeGameCtrl::Instance().themeStyleData->GetBottleWithType(bottleType_);
    GameObject& object = look.Instantiate(layerHangmans);
    object.SetLocalPosition(Vec3(Vec2(marker.Position() + cameraOffset), HUMAN_Z));
    // Only the place is mirrored; the bottle keeps its scale and rotation.
    TryFlipTransformX(object, false);

    BottleCtrl& bottle = *object.GetComponent<BottleCtrl>();
    bottle.ApplySkin();
    // Copied before the rope is built, which takes its length from this field.
    bottle.ropeSegments = wish->ropeSegments;
    bottle.Rock();
    if (immortalHangmans_) bottle.Immortal();
    if (fastDie_) bottle.FastDie();
    bottle.SetRope(SetRopeSegment(*bottle.rigidBody, bottle.head->LocalPosition(), bottle.ropeSegments, false,
                                  wish->MoveJointRigibody));
    bottle.SetCamera(objectsCamera);

    bottles.emplace_back(bottle);
    // Recounted with each bottle, so after three markers both counters stand at 3, whatever the
    // order of parsing.
    bottlesToBroken = bottlesToFree = static_cast<int>(bottles.size());
    AddGameObject(bottle);
    gameObjectsOnCurrentScene_.emplace_back(bottle);
}

void PlayState::InitBow(const GameObject& marker) {
    const float side = mirroredLevel ? -1 : 1;
    // Mirrors about the camera's centre, like TryFlipTransformX. With cameraOffset.x at 1000, a
    // marker at x = -200 puts the bow at 800, or at 1200 in a mirrored level.
    MoveBow(Vec2(cameraOffset) + Vec2(marker.Position()) * Vec2(side, 1));
    // Has to follow MoveBow, whose glide it completes at once. The flag is used up, so the next
    // level's bow glides again.
    if (std::exchange(needCompleteBowTween_, false)) Tween::FinishAll(*bowRoot_);

    // Turning the whole archer round mirrors the bow's angle too.
    FaceArcher(marker.WorldPose().scale.x * side < 0 ? -1 : 1);
    Tween::KillAll(*bowRotateRoot_);
    Tween::LocalRotate(*bowRotateRoot_, marker.LocalRotation() + CharacterCtrl::AHEAD, ARCHER_TURN_TIME);
    // The character gets the final angle immediately, while the bow takes ARCHER_TURN_TIME to
    // reach it.
    characterController_->SetRotate(marker.LocalRotation() + CharacterCtrl::AHEAD);
}

void PlayState::CreateCoin(const GameObject& marker) {
    // Clamped to the table: round 2 gives 0.10, and round 16 and later give 0.50. The upgrade
    // coefficient then multiplies that chance.
    const int round = std::clamp(curRound, 0, static_cast<int>(RAINBOW_CHANCE.size()) - 1);
    const float chance = RAINBOW_CHANCE[round] * GameData::Instance().GetRainbowUpgradeCoeff();
    const Ref<GameObject> coin =
        CreateResource(Random::Value() < chance ? "coin_rainbow" : "coin", layerHangmans);
    if (!coin) return;
    coin->SetLocalPosition(Vec3(Vec2(marker.Position() + cameraOffset), GetZByTag(marker.tag)));
    TryFlipTransformX(*coin, !coin->GetComponent<ScaleProtector>());
    // Registration is needed for more than clean-up: IsAllStarsCollected counts the coins in this
    // list.
    AddObjectOnSceneArray(coin);
}

void PlayState::CreateBonusBow(GameObject& object) {
    MoveIntoField(object);
    TryFlipTransformX(object, false);
    // Mirrors the direction without a negative scale: 30 degrees, up to the right, becomes 150, up
    // to the left.
    if (mirroredLevel) object.SetLocalRotation(180 - object.LocalRotation());
}

// Expects an object already placed on the field, as it mirrors about cameraOffset.x: with an
// offset of 100, x = 130 becomes 70. Calling it twice on the same object undoes it.
void PlayState::TryFlipTransformX(GameObject& obj, bool invertScale) const {
    if (!mirroredLevel) return;
    obj.SetLocalX(2 * cameraOffset.x - obj.LocalPosition().x);
    if (!invertScale) return;
    obj.SetLocalScale(obj.LocalScale() * Vec2(-1, 1));
    // A mirrored picture leans the other way, so a tilt of 20 degrees becomes -20.
    obj.SetLocalRotation(-obj.LocalRotation());
}

float PlayState::GetZByTag(std::string_view tag) {
    for (const auto& [known, depth] : DEPTH_BY_TAG) {
        if (tag == known) return depth;
    }
    // Tags missing from the table lie at depth 0.
    return 0;
}

RopeSegments PlayState::SetRopeSegment(Rigidbody2D& rigidbody, Vec2 headPos, int ropeSegments, bool isForObj,
                                       Ref<Rigidbody2D> moveConnectRigibody) {
    const Template segment(isForObj ? "prefabs/rope_segment_obj" : "prefabs/rope_segment");
    return BuildRope(rigidbody, headPos, ropeSegments, segment, moveConnectRigibody);
}

void PlayState::AddObjectOnSceneArray(Ref<GameObject> obj) {
    if (!obj) return;
    objectsOnCurrentScene_.push_back(obj);
    if (const auto watcher = obj->GetComponent<CameraWatcher>()) watcher->SetCamera(objectsCamera);
}

}  // namespace varnock
