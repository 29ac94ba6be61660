/*
 * Puts one level up again and again in a running game and measures what shots, or plain waiting,
 * do to it. Open scrolls to a fresh copy and NoteContents records its colliders and ropes; Play
 * and WatchIdle both start with Open, and Look and BrokenPromise compare the present state with
 * that record. The results therefore speak of the latest try only.
 */
#include "tools/levels/level_range.h"

#include <algorithm>

#include "engine/physics/joint.h"
#include "play/archer/arrow_controller.h"
#include "play/bonuses/bonus.h"
#include "play/creatures/fleeing.h"
#include "play/creatures/swimming.h"
#include "play/levels/track_editor.h"
#include "play/props/prop_behaviours.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/ropes/rope_creator.h"
#include "play/state/play_state.h"
#include "screens/shell/game_manager.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {
namespace {

/// Past this a freed bottle can only go on falling.
constexpr float BELOW_THE_FIELD = -700;
constexpr float IDLE_DRIFT = 20;
constexpr float IDLE_DRIFT_ON_MACHINES = 600;
/// Not the first, whose hint would get in the picture.
constexpr int RANGE_ROUND = 1;

PlayState& ThePlay() {
    return *PlayState::GetInstance();
}

// Levels outside the desert and night folders, the challenge pool among them, are played in the
// forest.
GameMode WorldOf(const Template& level) {
    if (level.Path().starts_with("levels/desert/")) return GameMode::DESERT;
    return level.Path().starts_with("levels/night/") ? GameMode::NIGHT : GameMode::FOREST;
}

// Tracks and motorised hinges move things on their own, so such a level is allowed more drift.
bool HasMachines(const GameObject& level) {
    const auto hinges = level.GetComponentsInChildren<HingeJoint2D>();
    return level.GetComponentInChildren<TrackEditor>() ||
           std::ranges::any_of(hinges, [](auto hinge) { return hinge->UsesMotor(); });
}

}  // namespace

LevelRange::LevelRange(Template level, float framesPerSecond)
    : driver_({.framesPerSecond = framesPerSecond}), level_(std::move(level)) {
    Level::Of(level_);
    // GoToGame is given only the round, so the world must be set before it.
    WholeGameCtrl::curGameMode = WorldOf(level_);
    GameManager::Instance().GoToGame(RANGE_ROUND);
    driver_.WaitForLevel();
}

void LevelRange::Open(const Try& how) {
    PlayState& play = ThePlay();
    // Seeded before the level is built, so that the same try can be repeated.
    Random::Seed(how.seed);
    play.Restart();
    play.hasArrowsLimit = false;
    // The game mirrors half of the levels that come after a first score.
    play.score = how.mirrored ? 1 : 0;
    // Mirroring is left to the game's chance, so the level is put up again until it comes out as
    // asked.
    do {
        play.ScrollToNextLevel(level_, true, false, {}, 0);
        driver_.RunFrame();
    } while (play.mirroredLevel != how.mirrored);
    // Noted before the wait, so that the places are those of the level as built and not where
    // things have settled.
    NoteContents();
    driver_.WaitForLevel();
}

void LevelRange::NoteContents() {
    const PlayState& play = ThePlay();
    things_.clear();
    hangers_.clear();
    bestCombo_ = 0;
    for (const Ref<GameObject>& object : play.ObjectsOfLevel()) {
        if (!object) continue;
        if (const auto hanger = object->GetComponent<RopeCreator>()) hangers_.emplace_back(hanger);
        for (const Ref<Collider2D>& collider : object->GetComponentsInChildren<Collider2D>()) {
            // A collider that is inactive from the start would later be counted as a hit.
            if (collider->IsActive())
                things_.push_back({collider, object->name, collider->Object().Position()});
        }
    }
}

LevelRange::Outcome LevelRange::Play(const Try& how, std::vector<Shot> shots, float watchTime) {
    Open(how);
    // Shots without a slip stay as they are, and slips beyond the last shot are ignored.
    for (std::size_t index = 0; index < std::min(shots.size(), how.slips.size()); ++index)
        shots[index].drag += how.slips[index];

    Entity watcher;
    // Taken after each frame, since an arrow and its count may be gone by the end.
    driver_.afterFrame.Connect(watcher, [this] {
        for (const Ref<ArrowController>& arrow : ThePlay().arrows)
            bestCombo_ = std::max(bestCombo_, arrow ? arrow->savesCount : 0);
    });
    driver_.Shoot(shots);
    // Arrows that are still under way may yet hit something.
    const auto isOver = [this] {
        const auto isInPlay = [](const Ref<ArrowController>& arrow) {
            return arrow && arrow->MayStillSave();
        };
        return ThePlay().bottlesToBroken == 0 ||
               (Look().IsWon() && std::ranges::none_of(ThePlay().arrows, isInPlay));
    };
    // Ends at once when no bottle is left to break. If bottles have merely left the field, arrows
    // that may still save are waited for, up to watchTime.
    driver_.WaitUntil(isOver, watchTime);
    return Look();
}

LevelRange::Outcome LevelRange::Look() const {
    const PlayState& play = ThePlay();
    Outcome outcome{.bottlesHanging = play.bottlesToFree, .bestCombo = bestCombo_};
    for (const Ref<BottleCtrl>& bottle : play.bottles) {
        const bool isBelow = bottle->Object().Position().y - play.cameraOffset.y < BELOW_THE_FIELD;
        // A bottle is off the field once broken, or once free and below -700 as the camera sees
        // it. One still on its rope counts wherever it is.
        outcome.bottlesOnField += !bottle->IsBroken() && !(bottle->IsFree() && isBelow);
    }
    // Counts colliders, so an object with two of them adds two when it goes.
    for (const Thing& thing : things_) outcome.otherHits += !thing.collider || !thing.collider->IsActive();
    for (const Ref<Component>& hanger : hangers_)
        outcome.otherHits += !hanger || hanger.As<RopeCreator>()->IsFree();
    return outcome;
}

template <class Kind>
bool LevelRange::WereAllHit() const {
    // A thing counts as hit once its collider is destroyed; being inactive is not enough here.
    // With no such thing in the level the answer is true.
    return std::ranges::none_of(things_, [](const Thing& thing) {
        return thing.collider && thing.collider->Object().template GetComponent<Kind>();
    });
}

std::string LevelRange::BrokenPromise(const Outcome& outcome) const {
    const Level& level = Level::Of(level_);
    // Only the highest promised combo counts, as it includes the lower ones.
    const int combo = level.quatroSaves ? 4 : level.trippleSaves ? 3 : level.doubleSaves ? 2 : 0;
    if (outcome.bestCombo < combo) return fmt::format("no combo of {}", combo);
    if (level.hasStars && !WereAllHit<CoinController>()) return "a star is left";
    if (level.hasBirds &&
        !(WereAllHit<BirdController>() && WereAllHit<RavenController>() && WereAllHit<CamelController>()))
        return "a bird is left";
    if (level.hasFrogs && !WereAllHit<FrogController>()) return "a frog is left";
    if (level.hasDucks && !WereAllHit<DuckController>()) return "a duck is left";
    if (level.hasBottles && !WereAllHit<BottleController>()) return "a glass is left";
    return "";
}

std::string LevelRange::WatchIdle(const Try& how, float seconds) {
    Open(how);
    const auto bottleCount = std::ssize(ThePlay().bottles);
    driver_.Wait(seconds);
    // A level without bottles fails here as well.
    if (bottleCount == 0 || Look().bottlesHanging != bottleCount) return "a bottle is missing";

    const float allowed = HasMachines(level_.Prototype()) ? IDLE_DRIFT_ON_MACHINES : IDLE_DRIFT;
    for (const Thing& thing : things_) {
        if (!thing.collider || !thing.collider->IsActive()) return "'" + thing.name + "' went";
        const GameObject& object = thing.collider->Object();
        const Ref<Rigidbody2D> body = object.GetComponent<Rigidbody2D>();
        // Bodies that are not dynamic don't fall, so their movement is no fault.
        if (!body || body->Type() != BodyType::Dynamic) continue;
        // What hangs may swing.
        const Vec2 moved = Vec2(object.Position()) - thing.place;
        const bool hangs = object.GetComponent<RopeCreator>() || object.GetComponent<Joint2D>();
        // Something hanging that moved 50 sideways and 5 down has dropped only 5 and passes a
        // limit of 20; something standing would have moved about 50 and fails.
        if ((hangs ? -moved.y : glm::length(moved)) > allowed) return "'" + thing.name + "' fell";
    }
    return "";
}

LevelRange::Try LevelRange::Slipping(RandomGenerator& random, bool mirrored, std::size_t shotCount,
                                     float reach) {
    Try how{mirrored, random.Next()};
    for (std::size_t shot = 0; shot < shotCount; ++shot) {
        // Braces fix the order of the two draws, x before y, so a seed gives the same slips
        // everywhere.
        how.slips.push_back(Vec2{random.Range(-reach, reach), random.Range(-reach, reach)});
    }
    return how;
}

}  // namespace varnock
