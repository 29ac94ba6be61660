#pragma once

#include <vector>

#include "play/aim/aim.h"

namespace varnock {

/// Dots along the first stretch of the arrow's flight, and a faint copy of them after the shot.
class Trajectory : public IAim {
public:
    static constexpr int DOT_COUNT = 8;

    /// Nearest first; the last one is the head.
    const std::vector<Ref<SpriteRenderer>>& Points() const { return points_; }

    void SetColor(Color color) override;
    void Show() override;
    void Hide() override;
    void ShowLast() override;
    void HideLast() override;
    void SetPower(float power) override;
    void SetData(Vec2 startPos, Vec2 speed) override;

private:
    void Awake() override;
    /// The launch point, a point for each dot, and one beyond them that gives the head its direction.
    std::vector<Vec2> SamplePath(Vec2 startPos, Vec2 speed) const;

    std::vector<Ref<SpriteRenderer>> points_;
    std::vector<Ref<SpriteRenderer>> lastPoints_;
    /// The length of path that is walked before the first dot.
    float pointsOffset_ = 100;
};

}  // namespace varnock
