/*
 * Turns a plan of aimed shots into exact drags and waits by playing candidates on the level range
 * and scoring what happens. SearchShots settles the shots in order, and each search replays the
 * ones already found before the shot it is choosing. A search scores its candidates without slips,
 * ranks them by worth and margin, then replays the leaders with slipped drags and shifted waits.
 * The candidate with the best worst case wins. The range is shared by all searches, so its state
 * is that of the latest Play.
 */
#include "tools/levels/shot_search.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/levels/ballistics.h"

namespace varnock {
namespace {

/// More than the check allows, so that what is found has something to spare.
constexpr float SEARCH_SLIP = 2.6f;
constexpr float TIMING_SLIP = 0.04f;
constexpr int SLIPPED_TRIES = 8;
constexpr std::size_t FINALISTS = 10;
constexpr float WATCH_TIME = 3.5f;
constexpr float LAST_WATCH_TIME = 6;
/// The most arcs to try for one shot, and for each wait of a timed shot.
constexpr std::size_t MOST_ARCS = 48;
constexpr std::size_t MOST_TIMED_ARCS = 4;
constexpr int TIMED_WAITS = 30;
constexpr float TIMED_WAIT_STEP = 0.2f;
constexpr float SHORTEST_WAIT = 0.5f;

struct Candidate {
    Shot shot;
    int worth = 0;
    /// How many neighbours on its narrower side are as good.
    int margin = 0;
};

int Worth(const LevelRange::Outcome& outcome) {
    // Higher is better, and a perfect field can only score from hits and combo. Two bottles
    // hanging, one on the field, three other hits and a combo of 4 give -2000 - 300 + 30 + 4 =
    // -2266.
    return -1000 * outcome.bottlesHanging - 300 * outcome.bottlesOnField + 10 * outcome.otherHits +
           outcome.bestCombo;
}

/// An even choice that keeps the first.
std::vector<Vec2> Thinned(const std::vector<Vec2>& drags, std::size_t most) {
    if (drags.size() <= most) return drags;
    std::vector<Vec2> kept;
    // Multiplying before dividing spreads the picks over the list: 4 out of 10 drags are those at
    // 0, 2, 5 and 7.
    for (std::size_t index = 0; index < most; ++index) kept.push_back(drags[index * drags.size() / most]);
    return kept;
}

class ShotSearch {
public:
    ShotSearch(LevelRange& range, std::vector<Shot> earlier, float watchTime)
        : range_(range), earlier_(std::move(earlier)), watchTime_(watchTime) {}

    Shot Find(const Shot& planned) {
        std::vector<Candidate> candidates = Candidates(planned);
        for (Candidate& candidate : candidates) candidate.worth = WorthOf(candidate.shot, {});
        MeasureMargins(candidates);
        // Among equals the flatter shot stays first: it is the one that a player would try.
        std::ranges::stable_sort(candidates, std::greater{},
                                 [](const Candidate& one) { return std::pair(one.worth, one.margin); });

        // The lowest int lets the first finalist pass both tests below. The list has a front,
        // because Candidates throws when there is no arc.
        Candidate best{candidates.front().shot, std::numeric_limits<int>::min()};
        for (std::size_t index = 0; index < std::min(FINALISTS, candidates.size()); ++index) {
            // The worths fall along the list and a slip can only lower them, so once one fails to
            // beat the best worst case, none after it can.
            if (candidates[index].worth <= best.worth) break;
            const int worst = WorstSlip(candidates[index], best.worth);
            if (worst > best.worth) best = {candidates[index].shot, worst};
        }
        return best.shot;
    }

private:
    std::vector<Candidate> Candidates(Shot shot) {
        const float earliest = std::max(SHORTEST_WAIT, TimeToTakeEffect());
        // A timed shot ignores its planned wait and starts at the earliest one; an untimed shot
        // keeps its own unless that is too early.
        shot.wait = shot.timed ? earliest : std::max(shot.wait, earliest);
        range_.Play({}, earlier_, shot.wait);
        const std::vector<Vec2> drags = DragsThrough(*shot.aim);
        if (drags.empty())
            throw std::runtime_error(fmt::format("shot {}: no arc reaches its aim", earlier_.size() + 1));

        std::vector<Candidate> candidates;
        for (const Vec2 drag : Thinned(drags, shot.timed ? MOST_TIMED_ARCS : MOST_ARCS)) {
            // Rounded before it is scored, so that the drag returned is exactly the one that was
            // tried: 12.34 becomes 12.3.
            shot.drag = glm::round(drag * 10.0f) / 10.0f;
            for (int step = 0; step < (shot.timed ? TIMED_WAITS : 1); ++step) {
                // The waits run from `earliest` to 5.8 seconds later. Those of one arc stay side
                // by side in the list, which matters because MeasureMargins finds neighbours by
                // position.
                if (shot.timed) shot.wait = earliest + step * TIMED_WAIT_STEP;
                candidates.push_back({shot});
            }
        }
        return candidates;
    }

    /// How long after the previous shot it makes its last cut or hit, with a little to spare.
    float TimeToTakeEffect() {
        if (earlier_.empty()) return 0;
        const auto hits = [](const LevelRange::Outcome& outcome) {
            // A bottle cut down and another hit both raise this difference, so the two cannot
            // cancel out within one step.
            return outcome.otherHits - outcome.bottlesHanging;
        };
        // Played with no time to watch, so that the loop can carry the same run on in small steps
        // and sample it.
        int known = hits(range_.Play({}, earlier_, 0));
        float last = 0;
        for (float time = TIMED_WAIT_STEP; time < WATCH_TIME; time += TIMED_WAIT_STEP) {
            range_.TheDriver().Wait(TIMED_WAIT_STEP);
            const int now = hits(range_.Look());
            if (now != std::exchange(known, now)) last = time;
        }
        // A last change seen at 1.4 gives 1.8. With no change this is 0.4, which Candidates raises
        // to SHORTEST_WAIT.
        return last + 2 * TIMED_WAIT_STEP;
    }

    /// The flattest arc counts as having room on its flat side, since a longer drag changes nothing there.
    static void MeasureMargins(std::vector<Candidate>& candidates) {
        constexpr int ENOUGH = 3;
        const int count = static_cast<int>(candidates.size());
        for (int index = 0; index < count; ++index) {
            Candidate& candidate = candidates[index];
            const auto isAsGood = [&](int other) {
                // Beyond the start of the list counts as good for untimed shots only, and beyond
                // the end never does. Untimed worths of 5, 5, 5, 2 give the first a margin of 2
                // and the second a margin of 1.
                return other < 0 ? !candidate.shot.timed
                                 : other < count && candidates[other].worth >= candidate.worth;
            };
            while (candidate.margin < ENOUGH && isAsGood(index - candidate.margin - 1) &&
                   isAsGood(index + candidate.margin + 1)) {
                ++candidate.margin;
            }
        }
    }

    /// Gives up as soon as it is no better than `toBeat`.
    int WorstSlip(const Candidate& candidate, int toBeat) {
        int worst = candidate.worth;
        for (int number = 0; number < SLIPPED_TRIES && worst > toBeat; ++number) {
            // Tries 0 to 3 slip towards the four diagonals in turn, and 4 to 7 repeat them with
            // the first field of Try set.
            LevelRange::Try how{number >= SLIPPED_TRIES / 2, static_cast<std::uint64_t>(number + 2)};
            // One slip for each shot in the order WorthOf plays them: none for the earlier shots,
            // so only the new one is tested.
            how.slips.assign(earlier_.size(), {});
            how.slips.push_back(Vec2(number & 1 ? 1 : -1, number & 2 ? 1 : -1) * SEARCH_SLIP);
            Shot shot = candidate.shot;
            shot.wait += number % 3 == 0 ? TIMING_SLIP : -TIMING_SLIP;
            worst = std::min(worst, WorthOf(shot, how));
        }
        return worst;
    }

    int WorthOf(const Shot& shot, const LevelRange::Try& how) {
        std::vector<Shot> shots = earlier_;
        shots.push_back(shot);
        return Worth(range_.Play(how, shots, watchTime_));
    }

    LevelRange& range_;
    std::vector<Shot> earlier_;
    float watchTime_;
};

}  // namespace

std::vector<Shot> SearchShots(LevelRange& range, std::vector<Shot> plan) {
    std::vector<Shot> found;
    for (const Shot& planned : plan) {
        if (!planned.aim) throw std::runtime_error(fmt::format("shot {} has no aim", found.size() + 1));
        const bool isLast = found.size() + 1 == plan.size();
        // A shot is watched at least until the next one is planned: a next wait of 5 gives 5
        // seconds, a next wait of 1 gives 3.5.
        const float watchTime = isLast ? LAST_WATCH_TIME : std::max(WATCH_TIME, plan[found.size() + 1].wait);
        found.push_back(ShotSearch(range, found, watchTime).Find(planned));
    }
    return found;
}

}  // namespace varnock
