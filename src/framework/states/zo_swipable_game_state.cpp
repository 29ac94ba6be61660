/*
 * Records the pointer's path during a gesture, stamped with the state's clock, and works out the
 * speed of a swipe from it.
 */
#include "framework/states/zo_swipable_game_state.h"

namespace varnock {
namespace {

constexpr std::size_t MAX_SAMPLES = 100;
constexpr float SPEED_WINDOW = 0.2f;

}  // namespace

bool ZoSwipableGameState::OnMouseDown(float x, float y) {
    slidePositions = {{liveTime, {x, y}}};
    return ZoGameState::OnMouseDown(x, y);
}

void ZoSwipableGameState::OnMouseMove(float x, float y) {
    ZoGameState::OnMouseMove(x, y);
    slidePositions.push_back({liveTime, {x, y}});
    // Sample 101 empties the whole list, and the speed is zero until two newer ones are in.
    if (slidePositions.size() > MAX_SAMPLES) slidePositions.clear();
}

bool ZoSwipableGameState::OnMouseUp(float x, float y) {
    slidePositions.push_back({liveTime, {x, y}});
    return ZoGameState::OnMouseUp(x, y);
}

Vec2 ZoSwipableGameState::CalcSpeed() const {
    if (slidePositions.size() < 2) return {};
    // Goes back to a sample at least 0.2 s old, or to the first. At time 1.0 with samples at 0.7,
    // 0.85, 0.95 and 1.0 it stops at 0.7; a move of 300 units since then gives 300 / 0.3 = 1000.
    std::size_t from = slidePositions.size() - 2;
    while (from > 0 && liveTime - slidePositions[from].liveTime < SPEED_WINDOW) --from;
    const float elapsed = liveTime - slidePositions[from].liveTime;
    return elapsed > 0 ? (slidePositions.back().pos - slidePositions[from].pos) / elapsed : Vec2();
}

}  // namespace varnock
