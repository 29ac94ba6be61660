/*
 * Turns the scroll position into a first row and keeps a fixed set of cells bound to the rows from
 * there on. Awake builds the cells, InitializeWithData has the list stored at the end of the
 * frame, and from then on Update compares the content's position with initialIndex_ and lets
 * StepRow move cells from one end of cells_ to the other. Bind places a cell and hands it its
 * data. ScrollToProgress moves just the content and leaves the cells to Update.
 */
#include "framework/ui/scrollable_area_controller.h"

#include "engine/input/input.h"
#include "engine/widgets/text_field.h"
#include "play/loc_round_data_manager.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {

void ScrollableAreaController::Declare(Settings& settings) {
    settings.Require("cellTemplate", cellTemplate);
    settings.Require("content", content);
    settings.Add("initStae", initStae);
    settings.Add("NUMBER_OF_COLUMNS", NUMBER_OF_COLUMNS);
    settings.Add("cellWidth", cellWidth);
    settings.Add("cellHeight", cellHeight);
    settings.Add("paddingLeft", paddingLeft);
    settings.Add("spacingX", spacingX);
    settings.Add("spacingY", spacingY);
}

void ScrollableAreaController::Validate() const {
    if (!Object().GetComponent<ScrollView>()) throw ContentError("a pooled list needs a ScrollView");
    // Awake makes these same sums the pitch, and RowPitch is a divisor later on.
    if (cellWidth + spacingY <= 0 || cellHeight + spacingX <= 0) throw ContentError("cells need a size");
}

void ScrollableAreaController::Awake() {
    // From here on both fields hold the pitch, cell plus gap, and no longer the bare cell size.
    cellWidth += spacingY;
    cellHeight += spacingX;
    rect_ = Object().GetComponent<ScrollView>();
    if (initStae != INITSTATE::CENTER) initStae = rect_->horizontal ? INITSTATE::LEFT : INITSTATE::TOP;
    NUMBER_OF_COLUMNS = std::max(NUMBER_OF_COLUMNS, 1);
    // A view of 110 with a pitch of 25 gives 5 rows, and the loop below makes 6: scrolled by 24,
    // the view covers 24 to 134 and so touches rows 0 to 5.
    visibleCellsRowCount_ = static_cast<int>(std::ceil(ViewLength() / RowPitch()));

    content->SetLocalPosition(Vec3());
    content->SetActive(false);
    for (int i = 0; i < (visibleCellsRowCount_ + 1) * NUMBER_OF_COLUMNS; ++i) {
        GameObject& cell = cellTemplate->Object().Copy(content);
        cell.layer = Object().layer;
        cell.SetActive(false);
        cells_.push_back(cell.GetComponent<ScrollableCell>());
    }
}

void ScrollableAreaController::InitializeWithData(std::vector<std::any> cellDataList,
                                                  bool isResetContentPos) {
    if (!isResetContentPos) return;
    content->SetLocalPosition(Vec3());
    Object().GetComponent<ScrollView>()->StopMovement();
    StartRoutine(InitData(std::move(cellDataList)));
}

Routine ScrollableAreaController::InitData(std::vector<std::any> list) {
    co_await Wait::EndOfFrame();
    rect_->contentLength =
        RowPitch() * static_cast<float>(list.size()) / static_cast<float>(NUMBER_OF_COLUMNS);
    // Update does nothing until this is set, and Bind reads it, so it has to come before the cells
    // are bound.
    allCellsData_ = std::move(list);
    initialIndex_ = 0;
    content->SetActive(true);
    if (initStae == INITSTATE::CENTER) {
        // With a content length of 500 and a view of 300 the shift is 100. The content's near
        // edge, 250 from its centre, then stands 150 from zero, which is half the view.
        const float adjustSize = (rect_->contentLength - ViewLength()) / 2;
        rect_->origin = rect_->horizontal ? Vec2(adjustSize, 0) : Vec2(0, -adjustSize);
        content->SetLocalPosition(rect_->origin);
    }
    // Earlier scrolling may have left the deque rotated. Binding every cell again from index 0
    // puts it back in data order.
    for (int index = 0; index < std::ssize(cells_); ++index) {
        if (cells_[index]) cells_[index]->Object().SetActive(true);
        Bind(cells_[index], index);
    }
}

Routine ScrollableAreaController::ScrollToProgress() {
    co_await Wait::PhysicsStep();
    co_await Wait::EndOfFrame();
    if (rect_->horizontal) co_return;
    // Whole division gives the row that holds the round: 23 in 5 columns is row 4, so the content
    // moves up by four pitches.
    const int row =
        LocRoundDataManager::Instance().GetModeRoundProjress(WholeGameCtrl::curGameMode) / NUMBER_OF_COLUMNS;
    content->SetLocalPosition(Vec3(0, cellHeight * static_cast<float>(row), 0));
}

void ScrollableAreaController::Update() {
    if (!allCellsData_) return;
    // A jump over several rows is worked off within this frame, one StepRow for each row passed.
    const int row = FirstVisibleRow();
    while (initialIndex_ < row) StepRow(++initialIndex_, true);
    while (initialIndex_ > row) StepRow(--initialIndex_, false);

    if (Input::WentDown(Key::H) && !TextField::IsTyping()) {
        const Vec3 at = content->LocalPosition();
        Log::Info("1: ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
        StartRoutine(ScrollToProgress());
    }
}

int ScrollableAreaController::FirstVisibleRow() const {
    // From the view's origin, not from where the content stood when it was bound: the scroll to the latest
    // round may have come first in that same frame. Signed, so that a list pulled back past its start while
    // it springs back stays at its first row instead of counting the pull as rows scrolled on.
    const Vec2 moved = Vec2(content->LocalPosition()) - rect_->origin;
    // The cast cuts towards zero, so 60 scrolled at a pitch of 25 is row 2, and a pull of -10 is
    // still row 0.
    const int row = static_cast<int>((rect_->horizontal ? -moved.x : moved.y) / RowPitch());
    const int rows = (static_cast<int>(allCellsData_->size()) + NUMBER_OF_COLUMNS - 1) / NUMBER_OF_COLUMNS;
    // The last row of cells stops at the last row of data: with 20 rows and 5 visible the first
    // row is at most 14, and the six rows of cells cover 14 to 19. A list shorter than the view
    // gives a negative limit, which becomes 0.
    return std::max(0, std::min(row, rows - visibleCellsRowCount_ - 1));
}

// Just the row that changes ends is bound again. With 2 columns and 5 visible rows, stepping
// forward to row 3 binds data 16 and 17 to cells 10 and 11; stepping back to row 2 binds data 4
// and 5 to cells 0 and 1.
void ScrollableAreaController::StepRow(int row, bool forward) {
    const int first = NUMBER_OF_COLUMNS * (forward ? row + visibleCellsRowCount_ : row);
    const auto middle = forward ? cells_.begin() + NUMBER_OF_COLUMNS : cells_.end() - NUMBER_OF_COLUMNS;
    std::rotate(cells_.begin(), middle, cells_.end());
    for (int index = first; index < first + NUMBER_OF_COLUMNS; ++index) {
        Bind(cells_[index - row * NUMBER_OF_COLUMNS], index);
    }
}

void ScrollableAreaController::Bind(Ref<ScrollableCell> cell, int index) {
    if (!cell) return;
    const int row = index / NUMBER_OF_COLUMNS;
    const int slot = index % NUMBER_OF_COLUMNS;
    // Rows run along the scroll direction. Index 7 in 3 columns is row 2, slot 1: third down and
    // second across in a vertical list, the reverse in a horizontal one.
    const Vec2 place = rect_->horizontal ? Vec2(row, slot) : Vec2(slot, row);
    cell->Object().SetLocalPosition(Vec3(FirstCellPosition() + place * Vec2(cellWidth, -cellHeight), 0));
    cell->Init(*this, index < std::ssize(*allCellsData_) ? (*allCellsData_)[index] : std::any(), index);
    cell->ConfigureCellData();
}

Vec2 ScrollableAreaController::FirstCellPosition() const {
    if (initStae == INITSTATE::LEFT) return {cellWidth / 2, 0};
    if (initStae == INITSTATE::TOP) return {paddingLeft + cellWidth / 2, 1 - cellHeight / 2};
    const float toFirst = (rect_->contentLength - RowPitch()) / 2;
    return rect_->horizontal ? Vec2(-toFirst, 0) : Vec2(0, toFirst);
}

}  // namespace varnock
