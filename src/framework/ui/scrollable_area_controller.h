#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "framework/ui/scrollable_cell.h"

namespace varnock {

/// Shows a list of any length in the `ScrollView` on its object, through just enough cells to fill the view
/// and one row more. A row is `NUMBER_OF_COLUMNS` cells across the scroll direction. When it appears, a
/// vertical list scrolls to the current world's latest round.
class ScrollableAreaController : public Component {
public:
    /// Where the content's origin lies: at its top left corner, the middle of its left edge, or its centre.
    enum class INITSTATE { TOP, LEFT, CENTER };

    INITSTATE initStae = INITSTATE::LEFT;
    /// An inactive object outside `content`.
    Ref<ScrollableCell> cellTemplate;
    Ref<GameObject> content;
    int NUMBER_OF_COLUMNS = 1;
    float cellWidth = 30;
    float cellHeight = 25;
    float paddingLeft = 0;
    /// Added to the cells' height.
    float spacingX = 0;
    /// Added to the cells' width.
    float spacingY = 0;

    void Declare(Settings& settings) override;
    void Validate() const override;

    /// Scrolls to the start and binds the data at the end of the frame. Without `isResetContentPos` it does
    /// nothing. The list must be active.
    void InitializeWithData(std::vector<std::any> cellDataList, bool isResetContentPos);

private:
    void Awake() override;
    void OnEnable() override { StartRoutine(ScrollToProgress()); }
    void Update() override;

    Routine InitData(std::vector<std::any> list);
    Routine ScrollToProgress();
    int FirstVisibleRow() const;
    /// Moves the row that left the view to its other end, now that `row` is the first.
    void StepRow(int row, bool forward);
    void Bind(Ref<ScrollableCell> cell, int index);
    Vec2 FirstCellPosition() const;
    float RowPitch() const { return rect_->horizontal ? cellWidth : cellHeight; }
    float ViewLength() const { return rect_->LocalBounds().Size()[rect_->horizontal ? 0 : 1]; }

    Ref<ScrollView> rect_;
    int visibleCellsRowCount_ = 0;
    /// In the order of their data.
    std::deque<Ref<ScrollableCell>> cells_;
    std::optional<std::vector<std::any>> allCellsData_;
    int initialIndex_ = 0;
};

}  // namespace varnock
