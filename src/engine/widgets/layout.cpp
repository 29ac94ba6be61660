/*
 * Places the active children in equal cells around the object. Arrange first counts them to fix
 * the grid and its extent, then gives each the centre of the next slot; inactive children take no
 * slot.
 */
#include "engine/widgets/layout.h"

#include "engine/templates/settings.h"

namespace varnock {

void Layout::Declare(Settings& settings) {
    settings.Add("cell", cell);
    settings.Add("columns", columns);
    settings.Add("pivot", pivot);
    settings.Add("maxWidth", maxWidth);
}

void Layout::Arrange() {
    int count = 0;
    for (int index = 0; index < Object().ChildCount(); ++index) count += Object().Child(index).IsActiveSelf();

    // At least 1, since the lines below divide by it even when there are no children.
    const int across = std::max(columns > 0 ? columns : count, 1);
    // Three children in one row with a 100 wide cell and maxWidth 240 get a pitch of 80.
    const Vec2 pitch{maxWidth > 0 ? std::min(cell.x, maxWidth / across) : cell.x, cell.y};
    // Rows round up: 5 children in 2 columns give (5 + 1) / 2 = 3.
    extent_ = pitch * Vec2(across, (count + across - 1) / across);
    const Vec2 topLeft = extent_ * (Vec2(0, 1) - pivot);

    for (int index = 0, slot = 0; index < Object().ChildCount(); ++index) {
        GameObject& child = Object().Child(index);
        if (!child.IsActiveSelf()) continue;
        const int row = slot / across, column = slot % across;
        const Vec2 place =
            topLeft + pitch * Vec2(static_cast<float>(column) + 0.5f, -static_cast<float>(row) - 0.5f);
        if (place != Vec2(child.LocalPosition())) child.SetLocalPosition(place);
        ++slot;
    }
}

}  // namespace varnock
