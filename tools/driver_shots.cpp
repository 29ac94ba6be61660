#include "engine/core/time.h"
#include "play/state/play_state.h"
#include "tools/driver.h"

namespace varnock {
namespace {

constexpr float LONGEST_WAIT = 15;
/// A press, a move and the release.
constexpr int FRAMES_PER_SHOT = 3;

bool IsLevelOpen() {
    return PlayState::GetInstance() && PlayState::GetInstance()->IsLevelOpen();
}

}  // namespace

void Driver::WaitForLevel() {
    if (!WaitUntil(IsLevelOpen, LONGEST_WAIT)) throw std::runtime_error("no level opens in " + State());
}

void Driver::Shoot(const std::vector<Shot>& shots) {
    const Vec2 side(PlayState::GetInstance()->mirroredLevel ? -1 : 1, 1);
    double due = Time::Now();
    for (const Shot& shot : shots) {
        // The release falls in the frame nearest to its time, however long frames are.
        due += shot.wait;
        Wait(static_cast<float>(due - Time::Now()) - FRAMES_PER_SHOT * frameLength_);
        Press({});
        MoveTo(shot.drag * side);
        Release();
    }
}

bool Driver::Solve() {
    WaitForLevel();
    const Ref<PlayState> play = PlayState::GetInstance();
    Shoot(StoredShots(play->CurrentLevel()));
    return WaitUntil([] { return !IsLevelOpen(); }, LONGEST_WAIT) && play && play->bottlesToBroken == 0;
}

}  // namespace varnock
