#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/templates/template.h"
#include "tools/driver.h"

namespace varnock {

/// A shooting range for one level: the running game, in which that level is put up again for every try. Only
/// the putting up goes through the back door; the shots are real pointer input.
class LevelRange {
public:
    struct Try {
        bool mirrored = false;
        std::uint64_t seed = 1;
        /// Added to the drags, one for each shot or none.
        std::vector<Vec2> slips;
    };

    /// What has come of the shots so far.
    struct Outcome {
        int bottlesHanging = 0;
        int bottlesOnField = 0;
        /// Ropes of other things cut, and pick-ups, creatures and props hit.
        int otherHits = 0;
        int bestCombo = 0;

        bool IsWon() const { return bottlesOnField == 0; }
    };

    explicit LevelRange(Template level, float framesPerSecond = 60);

    /// Scrolls to a fresh copy of the level and returns when it takes shots.
    void Open(const Try& how);
    /// Opens the level, shoots, and watches for that many seconds, or until the level is won.
    Outcome Play(const Try& how, std::vector<Shot> shots, float watchTime);
    Outcome Look() const;

    /// What the level's content flags promise and the last try has not delivered; empty when all is well.
    std::string BrokenPromise(const Outcome& outcome) const;
    /// What fell or broke while nobody shot; empty when nothing did.
    std::string WatchIdle(const Try& how, float seconds);

    /// A try in which each drag is off by up to `reach` on each axis.
    static Try Slipping(RandomGenerator& random, bool mirrored, std::size_t shotCount, float reach);

    Driver& TheDriver() { return driver_; }

private:
    void NoteContents();
    template <class Kind>
    bool WereAllHit() const;

    Driver driver_;
    Template level_;
    /// The level's colliders as it was built, without ropes and bottles, and where their objects were.
    struct Thing {
        Ref<Collider2D> collider;
        std::string name;
        Vec2 place;
    };
    std::vector<Thing> things_;
    std::vector<Ref<Component>> hangers_;
    int bestCombo_ = 0;
};

}  // namespace varnock
