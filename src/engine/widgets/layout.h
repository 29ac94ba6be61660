#pragma once

#include "engine/scene/game_object.h"

namespace varnock {

/// Keeps its object's active children in a row, a column or a grid of equal cells, left to right and
/// downwards.
class Layout : public Component {
public:
    /// The size of a cell.
    Vec2 cell{100, 100};
    /// Cells in each row: 0 for one row, 1 for a column.
    int columns = 0;
    /// The point of the whole that lies at the object: [0, 1] is its top left corner.
    Vec2 pivot{0.5f, 0.5f};
    /// Narrows the cells when a row would be wider than this; 0 for no limit.
    float maxWidth = 0;

    void Declare(Settings& settings) override;

    /// Places the children now instead of late in the frame.
    void Arrange();
    Vec2 Extent() const { return extent_; }

private:
    void LateUpdate() override { Arrange(); }

    Vec2 extent_{};
};

}  // namespace varnock
