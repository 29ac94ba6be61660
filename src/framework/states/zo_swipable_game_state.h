#pragma once

#include <vector>

#include "framework/states/zo_game_state.h"

namespace varnock {

/// Where the pointer was at a moment of the state's `liveTime`.
struct SlidePosition {
    float liveTime;
    Vec2 pos;
};

/// A screen with pages that the player swipes through.
class ZoSwipableGameState : public ZoGameState {
public:
    bool OnMouseDown(float x, float y) override;
    void OnMouseMove(float x, float y) override;
    bool OnMouseUp(float x, float y) override;

    /// Logical units per second over roughly the gesture's last 0.2 s; zero for one that took no time.
    Vec2 CalcSpeed() const;

protected:
    std::vector<SlidePosition> slidePositions;
};

}  // namespace varnock
