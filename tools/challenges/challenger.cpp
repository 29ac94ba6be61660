/*
 * Steers challenge mode through its buttons and swipes, and reads the play state to learn how a
 * run stands. The calls build on each other: OpenGrid reaches the grid, Start opens a run from
 * there, PlayRun shoots, and LeaveRun returns to the grid, ready for another Start.
 */
#include "tools/challenges/challenger.h"

#include <fmt/format.h>

#include "play/state/play_state.h"
#include "screens/challenges/select_challenge_state.h"

namespace varnock {
namespace {

constexpr float LONGEST_RUN_WAIT = 10;
constexpr float SETTLE_TIME = 1;
/// A person takes this long over a shot at least.
constexpr float AIMING_TIME = 0.5f;
/// Ten minutes' worth: a run that lasts longer cannot be completed.
constexpr int MOST_LEVELS = 100;
constexpr int MOST_POPUPS = 5;
constexpr int PAGE_TURNS = 3;
/// Below the buttons, and more than half a page long.
const Vec2 SWIPE_RIGHT_END{300, -240};
const Vec2 SWIPE_LEFT_END{-300, -240};

bool IsRunDecided() {
    return PlayState::GetInstance()->gameplayState == PlayState::GamePlayState::WAIT_LOSE_OR_WIN;
}

}  // namespace

void Challenger::OpenGrid() {
    for (const char* button : {"pause", "exit", "challenges"}) driver_.TapWhenAble(button);
    driver_.Wait(SETTLE_TIME);
}

void Challenger::Start(int number) {
    // Gives up after five steps back without an error of its own; the taps below throw if the grid
    // is still not reached.
    for (int tries = 0; tries < MOST_POPUPS && driver_.States().back() != "SelectChallengeState"; ++tries) {
        driver_.Back();
        driver_.Wait(SETTLE_TIME);
    }
    // Challenges count from 0 but their buttons from 1, so challenge 0 is "challenge_1".
    const std::string button = fmt::format("challenge_{}", number + 1);
    SwipeTo(button);
    driver_.Tap(button);
    driver_.TapWhenAble("play");
    driver_.WaitForLevel();
}

// On to the last page, then back to the first.
void Challenger::SwipeTo(const std::string& button) {
    // Turns 0 to 2 go forward and 3 to 5 go back, ending early once the button can be tapped. If
    // it never can, the tap in Start throws.
    for (int turn = 0; turn < 2 * PAGE_TURNS && !driver_.CanTap(button); ++turn) {
        if (turn < PAGE_TURNS) {
            driver_.Drag(SWIPE_RIGHT_END, SWIPE_LEFT_END);
        } else {
            driver_.Drag(SWIPE_LEFT_END, SWIPE_RIGHT_END);
        }
        driver_.Wait(SETTLE_TIME);
    }
}

void Challenger::PlayRun() {
    const Ref<PlayState> play = PlayState::GetInstance();
    for (int level = 0; level < MOST_LEVELS && !IsRunDecided(); ++level) {
        std::vector<Shot> shots = StoredShots(play->CurrentLevel());
        for (Shot& shot : shots) shot.wait = std::max(shot.wait, AIMING_TIME);
        driver_.Shoot(shots);
        // A level still open after this wait was not cleared by its shots. The run is then
        // undecided, and LeaveRun walks out through the pause screen.
        if (!driver_.WaitUntil([&] { return !play->IsLevelOpen(); }, LONGEST_RUN_WAIT)) return;
        driver_.WaitUntil([&] { return play->IsLevelOpen() || IsRunDecided(); }, LONGEST_RUN_WAIT);
    }
}

void Challenger::LeaveRun() {
    if (!IsRunDecided()) return OpenGrid();
    const auto isBack = [] { return static_cast<bool>(SelectChallengeState::GetInstance()); };
    driver_.WaitUntil([&] { return isBack() || driver_.CanTap("pay"); }, LONGEST_RUN_WAIT);
    // Still not back means that the "pay" offer is up or the wait ran out; going back declines the
    // offer.
    if (!isBack()) driver_.Back();
    if (!driver_.WaitUntil(isBack, LONGEST_RUN_WAIT))
        throw std::runtime_error("the run does not end in " + driver_.State());
    driver_.Wait(SETTLE_TIME);
}

}  // namespace varnock
